/*
 * Stands in for an advert service by writing a trace line for each request.
 */
#include "quorvel/core/Ads.h"

#include "quorvel/util/Utility.h"
#include "runtime/Trace.h"

namespace quorvel::core {

void Ads::showBanner() { runtime::trace("Ads::showBanner"); }
void Ads::hideBanner() { runtime::trace("Ads::hideBanner"); }
void Ads::showInterstitial() { runtime::trace("Ads::showInterstitial"); }
void Ads::syncLayout() { runtime::trace("Ads::syncLayout"); }

// The callback is still passed on, so a flow that continues after an advert is not left waiting.
void Ads::showMoPubInterstitial(const std::function<void()>& onComplete) {
  runtime::trace("Ads::showMoPubInterstitial");
  util::Utility::execute(onComplete);
}

}  // namespace quorvel::core
