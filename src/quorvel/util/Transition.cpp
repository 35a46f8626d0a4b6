#include "quorvel/util/Transition.h"

#include "runtime/Runtime.h"

namespace quorvel::util {

namespace {

runtime::Tweener& tweener() { return runtime::Runtime::instance().tweener(); }

}  // namespace

void Transition::to(const Target& target, double seconds, const Values& values, std::function<void()> onComplete) {
  runtime::Tweener::Options options;
  options.onComplete = std::move(onComplete);
  tweener().to(target, seconds, values, std::move(options));
}

void Transition::apply(const Target& target, const Values& values) { tweener().apply(target, values); }

void Transition::stop(const Target& target) { tweener().stop(target); }

void Transition::blink(const Target& target, double seconds, const Values& values, int count,
                       std::function<void()> onComplete) {
  if (seconds <= 0 || count < 1) {
    if (onComplete) onComplete();
    return;
  }
  runtime::Tweener::Options options;
  options.ease = runtime::Ease::Linear;
  options.repeat = 2 * count - 1;
  options.reflect = true;
  options.onComplete = std::move(onComplete);
  tweener().to(target, seconds, values, std::move(options));
}

void Transition::delay(double seconds, std::weak_ptr<const void> owner, std::function<void()> callback) {
  if (seconds <= 0) {
    if (!owner.expired() && callback) callback();
    return;
  }
  runtime::Runtime::instance().scheduler().after(seconds, std::move(owner), std::move(callback));
}

runtime::Timer Transition::delay(double seconds, std::function<void()> callback) {
  if (seconds <= 0) {
    if (callback) callback();
    return {};
  }
  return runtime::Runtime::instance().scheduler().after(seconds, std::move(callback));
}

}  // namespace quorvel::util
