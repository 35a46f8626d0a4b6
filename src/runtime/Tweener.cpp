/*
 * Moves properties by keeping a list of tweens and writing their values whenever update is given
 * the time. Setters and completions may call back into the tweener, so a tween is first marked
 * dead and leaves the list only in compact, which does nothing while update walks it. A tween's
 * target is held weakly and locked before its accessors run. The counts in live_ and alive_ go up
 * where a tween is listed and down only in kill, so every ending has to pass through kill.
 */
#include "runtime/Tweener.h"

#include <algorithm>
#include <cmath>

#include "runtime/Trace.h"

namespace runtime {

namespace {

// The same object, whatever pointer type it was passed as.
bool sameTarget(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
  // Compares ownership, which still works once the target has expired.
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

bool Tweener::accessor(DisplayObject& t, const std::string& property, TweenValue& out) {
  DisplayObject* o = &t;
  struct Named {
    const char* name;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
  };
  static const Named named[] = {
      {"x", &DisplayObject::x, &DisplayObject::setX},
      {"y", &DisplayObject::y, &DisplayObject::setY},
      {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
      {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
      {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
      {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
      {"width", &DisplayObject::width, &DisplayObject::setWidth},
      {"height", &DisplayObject::height, &DisplayObject::setHeight},
  };
  for (const Named& n : named) {
    if (property != n.name) continue;
    out.property = property;
    out.get = [o, g = n.get] { return (o->*g)(); };
    out.set = [o, s = n.set](double v) { (o->*s)(v); };
    return true;
  }
  return false;
}

std::vector<TweenValue> Tweener::resolve(DisplayObject& target, const Values& values) const {
  std::vector<TweenValue> out;
  for (const auto& [name, to] : values) {
    TweenValue v;
    if (!accessor(target, name, v)) {
      trace("runtime: no tweenable property \"" + name + "\" on \"" + target.name() + "\"");
      continue;
    }
    v.to = to;
    out.push_back(std::move(v));
  }
  return out;
}

void Tweener::to(const std::shared_ptr<DisplayObject>& target, double seconds, const Values& values,
                 Options options) {
  if (!target) return;
  toValues(std::weak_ptr<const void>(target), seconds, resolve(*target, values), std::move(options));
}

void Tweener::toValues(std::weak_ptr<const void> target, double seconds, std::vector<TweenValue> values,
                       Options options) {
  auto held = target.lock();
  if (!held) return;
  // This runs before the new tween joins the list, or it would lose its own properties too.
  takeOver(held, values);
  auto t = std::make_shared<Tween>();
  t->target = std::move(target);
  for (auto& v : values) t->channels.push_back({std::move(v), 0});
  t->length = std::max(0.0, seconds);
  t->start = now_ + std::max(0.0, options.delay);
  t->options = std::move(options);
  // Such a tween is never listed or counted, so the kill in finish leaves the counts alone.
  if (t->options.delay <= 0 && t->length <= 0) {
    begin(*t);
    finish(*t);
    return;
  }
  ++live_[t->target];
  ++alive_;
  t->counted = true;
  tweens_.push_back(std::move(t));
}

void Tweener::apply(const std::shared_ptr<DisplayObject>& target, const Values& values) {
  if (!target) return;
  auto resolved = resolve(*target, values);
  takeOver(target, resolved);
  for (auto& v : resolved) v.set(v.to);
}

void Tweener::takeOver(const std::weak_ptr<const void>& target, const std::vector<TweenValue>& values) {
  for (auto& t : tweens_) {
    if (t->dead || !sameTarget(t->target, target)) continue;
    // A tween of x and y that meets a new one of x goes on with y alone, and its completion still
    // runs.
    std::erase_if(t->channels, [&](const Channel& c) {
      return std::any_of(values.begin(), values.end(), [&](const auto& v) { return v.property == c.value.property; });
    });
    if (t->channels.empty()) kill(*t);
  }
  compact();
}

void Tweener::stop(const std::shared_ptr<const void>& target) {
  // All are killed before any completion runs: a completion may start a new tween on the same
  // target, which must go on, and would change tweens_ during the walk.
  std::vector<TweenPtr> ending;
  for (auto& t : tweens_)
    if (!t->dead && sameTarget(t->target, target)) kill(*t), ending.push_back(t);
  compact();
  for (auto& t : ending) {
    auto alive = t->target.lock();  // completions may drop other targets
    if (!alive) continue;
    // A tween still in its delay has no start values yet, and one that reflects may end on them.
    if (!t->started) begin(*t);
    finish(*t);
  }
}

// The explicit template argument picks the template; without it this would call itself.
bool Tweener::isTweening(const std::shared_ptr<const void>& target) const { return isTweening<const void>(target); }

std::size_t Tweener::size() const { return alive_; }

void Tweener::kill(Tween& t) {
  if (t.dead) return;
  t.dead = true;
  if (!t.counted) return;
  t.counted = false;
  --alive_;
  auto at = live_.find(t.target);
  if (at != live_.end() && --at->second == 0) live_.erase(at);
}

void Tweener::begin(Tween& t) {
  t.started = true;
  for (auto& c : t.channels) c.from = c.value.get();
}

// Sets the values for `legs` legs run (2.5: halfway through the third).
void Tweener::setProgress(Tween& t, double legs) {
  double whole = std::floor(legs);
  double k = legs - whole;
  if (k == 0 && legs > 0) whole -= 1, k = 1;  // the end of a leg, not the start of the next
  // With reflect, 2 legs become whole 1 and k 1: the odd leg runs backwards, so ease gets 0, the
  // start of the curve.
  bool backwards = t.options.reflect && std::fmod(whole, 2) == 1;
  double e = ease(t.options.ease, backwards ? 1 - k : k);
  for (auto& c : t.channels) c.value.set(c.from + (c.value.to - c.from) * e);
}

void Tweener::finish(Tween& t) {
  // Dead first, so a completion that calls stop on the same target does not finish this tween
  // twice.
  kill(t);
  setProgress(t, 1 + std::max(0, t.options.repeat));
  if (auto done = std::move(t.options.onComplete)) done();
}

void Tweener::update(double now) {
  now_ = now;
  ++updating_;
  std::size_t count = tweens_.size();  // tweens started by completions wait for the next update
  // Walks by index and copies the pointer, as a completion may add tweens and move the vector's
  // storage.
  for (std::size_t i = 0; i < count; ++i) {
    TweenPtr t = tweens_[i];
    if (t->dead) continue;
    auto alive = t->target.lock();  // held while its setters and completion run
    if (!alive) {
      kill(*t);
      continue;
    }
    if (now < t->start) continue;
    if (!t->started) begin(*t);
    double legs = 1 + std::max(0, t->options.repeat);
    // 3 seconds into legs of 2 seconds gives 1.5. Without a length the tween goes straight to its
    // end, which avoids dividing by zero.
    double run = t->length > 0 ? (now - t->start) / t->length : legs;
    if (run >= legs) finish(*t);
    else setProgress(*t, run);
  }
  --updating_;
  compact();
}

void Tweener::compact() {
  if (updating_ == 0) std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

}  // namespace runtime
