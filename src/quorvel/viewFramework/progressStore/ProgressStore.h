#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace quorvel::viewFramework::progressStore {

// The one durable store of the player's progress and settings. Never
// instantiated: the session's store opens on first use from "progress.db" in
// the runtime's storage directory and every change is on disk when the call
// returns (or, inside a turn that gathers its writes, when the turn ends),
// so a crash loses nothing stored before it.
//
// When the file cannot be written for now (a full disk, a read-only file or
// folder, a lock held by another program), the game plays on from what it
// could read: the changes stay in memory and are written, all at once, as
// soon as a write succeeds again. The player is told once.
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
  // Drops the replay and the tip steps revealed with it.
  static void deleteSavedReplay(int level);
  // Keeps a record that could not be replayed, for good, beside the
  // level's replay.
  static void setReplayAside(int level, std::span<const std::uint8_t> replay);
  // The tip steps revealed in the level's unfinished visit, in order.
  static std::vector<int> revealedSteps(int level);
  static void setRevealedSteps(int level, const std::vector<int>& steps);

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

  // The size of the game's window when it was last closed; none before the
  // first close.
  struct WindowSize {
    int width, height;
  };
  static std::optional<WindowSize> windowSize();
  static void setWindowSize(WindowSize size);

  // Every change until the end of this turn is written in one transaction
  // (a tap and all it brings about).
  static void gatherWritesOfThisTurn();
  // Writes what is not yet written and syncs the store to the disk (after a
  // finished room).
  static void update();
  // Told, once while the trouble lasts, that the progress cannot be saved at
  // the moment; at once when that is already so.
  static void setSaveTroubleListener(std::function<void()> listener);
  // Whether changes are waiting to be written.
  static bool hasUnsavedChanges();
  // Back to the first start: every value returns to its first-start value.
  static void remove();

  // Tries a last write and closes the database; the next use opens it again
  // from the storage directory as a new run of the game would.
  static void close();
};

}  // namespace quorvel::viewFramework::progressStore
