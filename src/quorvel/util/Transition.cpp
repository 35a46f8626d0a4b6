/*
 * Changes display properties over time, and calls back after a wait, through the current runtime's
 * tweener and scheduler. A length of 0 or less takes a short cut: to() writes the values straight
 * onto the target through finishedAtOnce, and the delays call back before they return. The short
 * cut for values needs a target that nothing is tweening, since running tweens are for the tweener
 * to settle; otherwise the call goes on to the tweener. The on/off switch lives in the session and
 * is just stored here: no tween or delay below consults it.
 */
#include "quorvel/util/Transition.h"

#include <string_view>

#include "quorvel/core/Session.h"
#include "runtime/Runtime.h"

namespace quorvel::util {

namespace {

runtime::Tweener& tweener() { return runtime::Runtime::instance().tweener(); }

// Sets the values straight away when nothing tweens the target (the common
// case while animation is off); false for a property it doesn't know.
bool setAtOnce(runtime::DisplayObject& target, const Transition::Values& values) {
  using namespace std::string_view_literals;
  for (const auto& [property, value] : values) {
    const std::string_view name = property;  // sizes first: most names differ in length
    if (name == "alpha"sv) target.setAlpha(value);
    else if (name == "x"sv) target.setX(value);
    else if (name == "y"sv) target.setY(value);
    else if (name == "scaleX"sv) target.setScaleX(value);
    else if (name == "scaleY"sv) target.setScaleY(value);
    else if (name == "rotation"sv) target.setRotation(value);
    else return false;
  }
  return true;
}

bool idle(const Transition::Target& target) { return !tweener().isTweening(target); }

struct Switch {
  bool on = true;
};

}  // namespace

bool Transition::enabled() { return core::Session::get<Switch>().on; }

void Transition::setEnabled(bool on) { core::Session::get<Switch>().on = on; }

bool Transition::finishedAtOnce(const Target& target, double seconds, const Values& values) {
  // The null test comes first because the later tests use the target. When setAtOnce meets an
  // unknown property, those before it are already set, so the caller must still pass the whole set
  // to the tweener.
  return target && seconds <= 0 && idle(target) && setAtOnce(*target, values);
}

void Transition::to(const Target& target, double seconds, const Values& values, std::function<void()> onComplete) {
  if (finishedAtOnce(target, seconds, values)) {
    if (onComplete) onComplete();
    return;
  }
  tween(target, seconds, values, std::move(onComplete));
}

void Transition::tween(const Target& target, double seconds, const Values& values, std::function<void()> onComplete) {
  runtime::Tweener::Options options;
  options.onComplete = std::move(onComplete);
  tweener().to(target, seconds, values, std::move(options));
}

void Transition::apply(const Target& target, const Values& values) {
  if (target && idle(target) && setAtOnce(*target, values)) return;
  tweener().apply(target, values);
}

void Transition::stop(const Target& target) {
  if (target && idle(target)) return;
  tweener().stop(target);
}

void Transition::blink(const Target& target, double seconds, const Values& values, int count,
                       std::function<void()> onComplete) {
  if (seconds <= 0 || count < 1) {
    if (onComplete) onComplete();
    return;
  }
  runtime::Tweener::Options options;
  options.ease = runtime::Ease::Linear;
  // Counts the legs after the first: count 3 gives 5 repeats, so 6 legs, out and back three times.
  options.repeat = 2 * count - 1;
  options.reflect = true;
  options.onComplete = std::move(onComplete);
  tweener().to(target, seconds, values, std::move(options));
}

void Transition::delay(double seconds, std::weak_ptr<const void> owner, std::function<void()> callback) {
  if (seconds <= 0) {
    // The scheduler isn't involved here, so the owner has to be checked by hand.
    if (!owner.expired() && callback) callback();
    return;
  }
  runtime::Runtime::instance().scheduler().after(seconds, std::move(owner), std::move(callback));
}

runtime::Timer Transition::delay(double seconds, std::function<void()> callback) {
  if (seconds <= 0) {
    if (callback) callback();
    // The callback has had its turn, so the empty timer has nothing to cancel.
    return {};
  }
  return runtime::Runtime::instance().scheduler().after(seconds, std::move(callback));
}

}  // namespace quorvel::util
