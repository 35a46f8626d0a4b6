/*
 * Answers store-specific questions by picking the settings record of the current platform and
 * reading one member from it. The remaining links and video ids are passed through unchanged,
 * whatever the platform.
 */
#include "quorvel/core/Publisher.h"

#include "quorvel/core/Platform.h"
#include "quorvel/core/PublisherSettings.h"

namespace quorvel::core {

namespace {

// Null covers both the test platform and a platform not chosen yet.
const PublisherSettings::StoreIds* selectedStore() {
  if (Platform::isGooglePlay()) return &PublisherSettings::GOOGLE_PLAY;
  if (Platform::isAmazon()) return &PublisherSettings::AMAZON;
  if (Platform::isAppStore()) return &PublisherSettings::APP_STORE;
  return nullptr;
}

// The member pointer lets one lookup serve every getter: on Amazon, mopubBannerId reads bannerId
// from the AMAZON record. The store is looked up on each call, so a swapped platform shows at the
// next one.
std::string_view perStore(std::string_view PublisherSettings::StoreIds::*member) {
  const PublisherSettings::StoreIds* store = selectedStore();
  return store ? store->*member : "-";
}

}  // namespace

std::string_view Publisher::mopubBannerId() { return perStore(&PublisherSettings::StoreIds::bannerId); }
std::string_view Publisher::mopubInterstitialId() { return perStore(&PublisherSettings::StoreIds::interstitialId); }
std::string_view Publisher::adColonyAppId() { return perStore(&PublisherSettings::StoreIds::videoAppId); }
std::string_view Publisher::adColonyZoneId() { return perStore(&PublisherSettings::StoreIds::videoZoneId); }
std::string_view Publisher::rateGameLink() { return perStore(&PublisherSettings::StoreIds::rateGameLink); }

std::string_view Publisher::ICONS_LINK() { return PublisherSettings::ICONS_LINK; }
const std::array<std::string_view, GameConstants::ROOM_COUNT>& Publisher::YOUTUBE_IDS() { return PublisherSettings::YOUTUBE_IDS; }
std::string_view Publisher::YOUTUBE_SPECIAL_ID() { return PublisherSettings::YOUTUBE_SPECIAL_ID; }
std::string_view Publisher::VIDEO_WATCH_LINK() { return PublisherSettings::VIDEO_WATCH_LINK; }
std::string_view Publisher::VIDEO_EMBED_LINK() { return PublisherSettings::VIDEO_EMBED_LINK; }

// Created on the first call and shared by the whole program, unlike the platform, which belongs to
// the session.
Ads& Publisher::ads() {
  static Ads instance;
  return instance;
}

Specifics& Publisher::specifics() {
  static Specifics instance;
  return instance;
}

}  // namespace quorvel::core
