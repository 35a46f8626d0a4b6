#pragma once

#include "quorvel/core/Configuration.h"
#include "quorvel/util/Transition.h"

namespace quorvel::util {

// Named animation lengths in seconds. Each belongs to a tier and reads 0 while
// its tier is off; read them when an animation starts.
class Duration {
 public:
  static bool essentialAnimationEnabled() { return Transition::enabled(); }
  // The switch first: while a replay runs it is off, and scenes change by the thousand.
  static bool lowCostAnimationEnabled() {
    return Transition::enabled() && core::Configuration::get().lowCostAnimation;
  }
  static bool expensiveAnimationEnabled() {
    return Transition::enabled() && core::Configuration::get().expensiveAnimation;
  }

  static double sceneZoom() { return expensive(1); }
  static double sceneFade() { return expensive(2); }
  static double sceneZoomFade() { return expensive(0.5); }
  static double sceneFadeBack() { return expensive(0.5); }
  static double outro() { return expensive(1); }
  static double intro() { return expensive(2); }
  static double itemPickup() { return lowCost(0.5); }
  static double itemPickupBlink() { return lowCost(0.4); }
  static double itemRemove() { return lowCost(0.5); }
  static double spriteFade() { return essential(0.5); }
  static double sequenceBlink() { return essential(0.4); }
  static double memoryFlip() { return essential(0.3); }
  static double levelButtonMove() { return essential(0.3); }
  static double consoleBlink() { return essential(0.3); }
  static double puzzleRotation() { return essential(0.5); }
  static double puzzleSwap() { return essential(0.5); }

 private:
  static double essential(double seconds) { return essentialAnimationEnabled() ? seconds : 0; }
  static double lowCost(double seconds) { return lowCostAnimationEnabled() ? seconds : 0; }
  static double expensive(double seconds) { return expensiveAnimationEnabled() ? seconds : 0; }
};

}  // namespace quorvel::util
