#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

struct sqlite3;

namespace quorvel::viewFramework::progressStore {

// The progress database behind ProgressStore: one SQLite file. A file that
// is not a database, or whose content is not the game's, is moved aside
// (never overwritten) and a fresh database takes its place. Any other
// trouble (a full disk, a read-only file or folder, a lock held by another
// program) leaves the file alone: the store reads what it can and writes
// again once it can.
class ProgressStoreHelper {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // Keys of the switches and counters.
  static constexpr const char* SOUND_ON = "soundOn";
  static constexpr const char* MUSIC_ON = "musicOn";
  static constexpr const char* ANIMATION_ON = "animationOn";
  static constexpr const char* LAST_PLAYED_LEVEL = "lastPlayedLevel";
  static constexpr const char* SECRET_ROOM_STARTED = "secretRoomStarted";
  static constexpr const char* TIP_COUNT = "tipCount";
  static constexpr const char* REVIEW_NOTICE_SHOWN = "reviewNoticeShown";
  static constexpr const char* HAS_RATED = "hasRated";
  static constexpr const char* WALKTHROUGHS_MODE = "walkthroughsMode";
  static constexpr const char* WINDOW_WIDTH = "windowWidth";
  static constexpr const char* WINDOW_HEIGHT = "windowHeight";

  // Everything the store holds. The defaults are the first-start values: all
  // three switches on, level 1 reached, three tips, no window size chosen
  // (0), nothing else yet.
  struct Content {
    std::map<std::string, int> values{
        {SOUND_ON, 1},          {MUSIC_ON, 1}, {ANIMATION_ON, 1},        {LAST_PLAYED_LEVEL, 1},
        {SECRET_ROOM_STARTED, 0}, {TIP_COUNT, 3}, {REVIEW_NOTICE_SHOWN, 0}, {HAS_RATED, 0},
        {WALKTHROUGHS_MODE, 0}, {WINDOW_WIDTH, 0},        {WINDOW_HEIGHT, 0}};
    std::set<int> availableLevels{1};
    std::set<int> finishedLevels;
    std::set<int> diamonds;
    std::map<int, Bytes> replays;
    // The tip steps revealed in each level's unfinished visit.
    std::map<int, std::set<int>> revealedSteps;
  };

  // What changed in memory since the last successful write: each write
  // stores exactly these rows, from the content it is given.
  struct Changes {
    bool cleared = false;  // everything deleted first (the level debug panel's "Delete save")
    std::set<std::string> values;
    std::set<int> levels;
    std::set<int> diamonds;
    std::set<int> replays;        // stored when the content has one, else deleted
    std::set<int> revealedSteps;  // the levels whose revealed steps changed
    std::vector<std::pair<int, Bytes>> setAside;  // records that failed to load, kept for good

    bool empty() const;
    // Everything a first start writes.
    static Changes all(const Content& content);
  };

  // Whether a stored number is one the game can use; others give the default.
  static bool validValue(const std::string& key, std::int64_t value);
  static bool validLevel(int level);

  // Opens the database in `file` (made with the first-start values when there
  // is none) and reads it. Never fails: see problem().
  static std::unique_ptr<ProgressStoreHelper> open(const std::filesystem::path& file);

  ~ProgressStoreHelper();
  ProgressStoreHelper(const ProgressStoreHelper&) = delete;
  ProgressStoreHelper& operator=(const ProgressStoreHelper&) = delete;

  // What the file held when it was opened (the first-start values when it
  // could not be read).
  const Content& loaded() const { return loaded_; }
  // Changes that a write must still make: the first-start values when the
  // file could not be made.
  const Changes& unwritten() const { return unwritten_; }

  // Writes `changes` from `content` in one transaction, opening the file
  // again when the last attempt failed. When the file could not be read at
  // the start, what it holds is first merged into `content` (so that nothing
  // stored before is lost). False when the write failed: the file is as it
  // was and problem() says why.
  bool write(const Changes& changes, Content& content);
  // Moves everything committed into the database file itself and syncs it,
  // so that even a power cut keeps it.
  void flush();
  // Why the last open or write could not store, or empty.
  const std::string& problem() const { return problem_; }
  // Whether that was only a lock that another program holds.
  bool busy() const { return busy_; }

 private:
  explicit ProgressStoreHelper(std::filesystem::path file) : file_(std::move(file)) {}
  void openFile();
  bool connect();
  void disconnect();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;       // a writable connection, or none
  bool schemaReady_ = false;    // the connection's file has every table
  bool contentRead_ = false;    // loaded_ is the file's content
  bool broken_ = false;         // a file that could not be moved aside: never written
  bool busy_ = false;
  Content loaded_;
  Changes unwritten_;
  std::string problem_;
};

}  // namespace quorvel::viewFramework::progressStore
