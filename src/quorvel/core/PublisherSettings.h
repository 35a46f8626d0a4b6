#pragma once
#include <array>
#include <string_view>

#include "quorvel/core/GameConstants.h"

// The publisher's account data for this build: advert, store and video
// identifiers and the icon server. Whoever ships the game puts the real
// values here; the ones below only have the right forms.
namespace quorvel::core::PublisherSettings {

struct StoreIds {
  std::string_view bannerId;        // 32 lower-case hex digits
  std::string_view interstitialId;  // 32 lower-case hex digits
  std::string_view videoAppId;      // "app" + 18 lower-case hex digits
  std::string_view videoZoneId;     // "vz" + 18 lower-case hex digits
  std::string_view rateGameLink;
};

inline constexpr StoreIds GOOGLE_PLAY{
    "00000000000000000000000000000a01",
    "00000000000000000000000000000a02",
    "app0000000000000000a1",
    "vz0000000000000000a1",
    "https://play.example.com/store/apps/details?id=com.example.drelmoor",
};

// Amazon carries no advert identifiers.
inline constexpr StoreIds AMAZON{"", "", "", "", "amzn://apps/android?p=com.example.drelmoor"};

inline constexpr StoreIds APP_STORE{
    "00000000000000000000000000000b01",
    "00000000000000000000000000000b02",
    "app0000000000000000b1",
    "vz0000000000000000b1",
    "https://apps.example.com/app/drelmoor/id0000000000",
};

inline constexpr std::string_view ICONS_LINK = "https://icons.example.com/appscreens/drelmoor/";

// Walkthrough videos: room N at position N - 1, then the secret room.
inline constexpr std::array<std::string_view, GameConstants::ROOM_COUNT> YOUTUBE_IDS{
    "exampleRm01", "exampleRm02", "exampleRm03", "exampleRm04", "exampleRm05", "exampleRm06",
    "exampleRm07", "exampleRm08", "exampleRm09", "exampleRm10", "exampleRm11", "exampleRm12",
    "exampleRm13", "exampleRm14", "exampleRm15", "exampleRm16", "exampleRm17", "exampleRm18",
};
inline constexpr std::string_view YOUTUBE_SPECIAL_ID = "exampleRmSp";
// The video service's pages: a video's identifier follows either base. The
// watch page opens outside the game (Android stores), the embed page plays
// inside it.
inline constexpr std::string_view VIDEO_WATCH_LINK = "https://video.example.com/watch?v=";
inline constexpr std::string_view VIDEO_EMBED_LINK = "https://video.example.com/embed/";

}  // namespace quorvel::core::PublisherSettings
