#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "runtime/Timer.h"
#include "runtime/Tweener.h"

namespace runtime {
class DisplayObject;
}

namespace quorvel::util {

// The game's tweens, over the current runtime's tweener and timers. Every
// length comes from Duration; a length of 0 or less finishes inside the call.
class Transition {
 public:
  using Values = runtime::Tweener::Values;
  using Target = std::shared_ptr<runtime::DisplayObject>;

  // The session's switch of all animation: off while a room re-runs a
  // stored replay, so every named length reads 0. On at first.
  static bool enabled();
  static void setEnabled(bool on);

  // Tweens the properties to `values` with the exponential ease-out; a new
  // tween takes its properties over from running ones (whose completion
  // then never runs).
  static void to(const Target& target, double seconds, const Values& values, std::function<void()> onComplete = {});
  // The same with a completion of any kind: one that comes at once is called
  // as it is, never wrapped (a replay changes scenes this way by the thousand).
  template <class Done>
    requires(std::invocable<Done&> && !std::same_as<std::remove_cvref_t<Done>, std::function<void()>>)
  static void to(const Target& target, double seconds, const Values& values, Done&& onComplete) {
    if (finishedAtOnce(target, seconds, values)) {
      onComplete();
      return;
    }
    tween(target, seconds, values, std::function<void()>(std::forward<Done>(onComplete)));
  }
  // Sets the properties at once, dropping the running tweens of them.
  static void apply(const Target& target, const Values& values);
  // Ends every tween of the target now, at its end values, with completions.
  static void stop(const Target& target);
  // Goes linearly to `values` and back, `count` times, each leg `seconds`
  // long; ends where it started. Nothing to do (0 seconds or a count below
  // 1) runs the completion at once.
  static void blink(const Target& target, double seconds, const Values& values, int count = 1,
                    std::function<void()> onComplete = {});

  // Sets the values now when they need no tween (a length of 0 or less and
  // nothing tweening the target): true if it did; false when a tween must
  // do it (or a property is one only the tweener knows).
  static bool finishedAtOnce(const Target& target, double seconds, const Values& values);

  // Calls back after `seconds` (at once for 0 or less) while `owner` lives.
  static void delay(double seconds, std::weak_ptr<const void> owner, std::function<void()> callback);
  // The same, cancelled with the returned token.
  [[nodiscard]] static runtime::Timer delay(double seconds, std::function<void()> callback);

 private:
  static void tween(const Target& target, double seconds, const Values& values, std::function<void()> onComplete);
};

}  // namespace quorvel::util
