#pragma once
#include <functional>

namespace quorvel::core {

// Adverts go through the publisher's SDK in this edition; these only trace.
class Ads {
 public:
  void showBanner();
  void hideBanner();
  void showInterstitial();
  void syncLayout();
  // Shows nothing and completes at once.
  void showMoPubInterstitial(const std::function<void()>& onComplete);
};

}  // namespace quorvel::core
