#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/TweenOptions.h"
#include "runtime/TweenValue.h"

namespace runtime {

// Runs tweens of numeric properties. A tween reads its start values when it
// starts (after its delay), and dies quietly with its target. A new tween
// takes its properties over from running tweens of the same target: they
// drop those properties, and one left with none ends without completion.
// Tweens never touch visibility.
class Tweener {
 public:
  using Options = TweenOptions;
  // Display object properties by name: "x", "y", "scaleX", "scaleY",
  // "rotation", "alpha", "width", "height".
  using Values = std::vector<std::pair<std::string, double>>;

  Tweener() = default;
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  // Tweens over `seconds` per leg. With no delay and 0 seconds or less the
  // values are set and the completion runs before this returns.
  void to(const std::shared_ptr<DisplayObject>& target, double seconds, const Values& values, Options options = {});
  // Any target, with the accessors of each value.
  void toValues(std::weak_ptr<const void> target, double seconds, std::vector<TweenValue> values,
                Options options = {});

  // Takes the properties over from running tweens (no completion) and sets them now.
  void apply(const std::shared_ptr<DisplayObject>& target, const Values& values);
  // Ends every tween of the target now: end values, then completions.
  void stop(const std::shared_ptr<const void>& target);
  bool isTweening(const std::shared_ptr<const void>& target) const;
  // The same for a target of any type, without a pointer copy to ask.
  template <class T>
  bool isTweening(const std::shared_ptr<T>& target) const {
    return alive_ > 0 && live_.find(target) != live_.end();
  }
  std::size_t size() const;

  // Advances every tween to the time `now` (seconds, same clock as the frames).
  void update(double now);

  // The accessor pair for a named display object property; false if unknown.
  static bool accessor(DisplayObject& target, const std::string& property, TweenValue& out);

 private:
  struct Channel {
    TweenValue value;
    double from = 0;
  };
  struct Tween {
    std::weak_ptr<const void> target;
    std::vector<Channel> channels;
    Options options;
    double start = 0;  // time the first leg starts
    double length = 0;
    bool started = false;
    bool dead = false;
    bool counted = false;  // in `tweens_` and in `live_` while not dead
  };
  using TweenPtr = std::shared_ptr<Tween>;

  std::vector<TweenValue> resolve(DisplayObject& target, const Values& values) const;
  void takeOver(const std::weak_ptr<const void>& target, const std::vector<TweenValue>& values);
  void begin(Tween& t);
  static void setProgress(Tween& t, double legs);
  void finish(Tween& t);
  // Marks the tween dead, and no longer counted for its target.
  void kill(Tween& t);
  void compact();

  std::vector<TweenPtr> tweens_;
  // The tweens of `tweens_` not dead, by target: what isTweening and size
  // answer without a scan. An entry goes when its count reaches 0.
  std::map<std::weak_ptr<const void>, std::size_t, std::owner_less<>> live_;
  std::size_t alive_ = 0;
  double now_ = 0;
  int updating_ = 0;
};

}  // namespace runtime
