#pragma once
#include <array>
#include <string_view>

#include "quorvel/core/Ads.h"
#include "quorvel/core/GameConstants.h"
#include "quorvel/core/Specifics.h"

namespace quorvel::core {

// The per-store constants of the selected platform (see PublisherSettings.h
// for the values): each reads "-" on a platform without a store.
class Publisher {
 public:
  static std::string_view mopubBannerId();
  static std::string_view mopubInterstitialId();
  static std::string_view adColonyAppId();
  static std::string_view adColonyZoneId();
  static std::string_view rateGameLink();

  static constexpr std::string_view SAVE_LOCATION = "Drelmoor";
  static constexpr std::string_view ICONS_GAME_ID = "drelmoor";
  static std::string_view ICONS_LINK();
  static const std::array<std::string_view, GameConstants::ROOM_COUNT>& YOUTUBE_IDS();
  static std::string_view YOUTUBE_SPECIAL_ID();
  static std::string_view VIDEO_WATCH_LINK();
  static std::string_view VIDEO_EMBED_LINK();

  static Ads& ads();
  static Specifics& specifics();
};

}  // namespace quorvel::core
