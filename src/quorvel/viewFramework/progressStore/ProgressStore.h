#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvel::viewFramework::progressStore {

// The one durable store of the player's progress and settings. Never
// instantiated: the session's store opens on first use from "progress.db" in
// the runtime's storage directory and every change is on disk when the call
// returns, so a crash loses nothing stored before it.
class ProgressStore {
 public:
  using Bytes = std::vector<std::uint8_t>;

  ProgressStore() = delete;

  // Options switches.
  static bool isSoundOn();
  static void setSoundOn(bool on);
  static bool isMusicOn();
  static void setMusicOn(bool on);
  static bool isAnimationOn();
  static void setAnimationOn(bool on);

  // Levels: 1 to 18 and 666 (19 and 667 are marked too, with no effect).
  static bool isLevelAvailable(int level);
  static bool isLevelFinished(int level);
  static void markLevelAvailable(int level);
  static void markLevelFinished(int level);
  // The page (1 to 7) level selection opens on: the last played level's.
  static int levelSelectPage();
  static int lastPlayedLevel();
  static void setLastPlayedLevel(int level);
  static bool isSecretRoomStarted();
  static void setSecretRoomStarted(bool started);

  // The replay of each started, unfinished room.
  static std::optional<Bytes> getSavedReplay(int level);
  static void saveReplay(int level, std::span<const std::uint8_t> replay);
  static void deleteSavedReplay(int level);

  // Diamonds 0 to 14.
  static bool wasDiamondFound(int index);
  static void markDiamondFound(int index);
  static void markAllDiamondsFound();
  static int foundDiamondCount();

  // Tips and rating. The tip count never goes below 0.
  static int tipCount();
  static void setTipCount(int count);
  // Adds `count` tips (at least 0), stopping at the largest count.
  static void addTips(int count);
  static bool reviewNoticeShown();
  static void setReviewNoticeShown(bool shown);
  static bool hasRated();
  static void setHasRated(bool rated);
  static int walkthroughsMode();

  // Writes the whole store again at once and syncs it to the disk (after a
  // finished room).
  static void update();
  // Back to the first start: every value returns to its first-start value.
  static void remove();

  // Closes the database; the next use opens it again from the storage
  // directory as a new run of the game would.
  static void close();
};

}  // namespace quorvel::viewFramework::progressStore
