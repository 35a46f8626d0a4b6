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

// The progress database behind ProgressStore: one SQLite file, every change
// written in its own transaction. A file that cannot be opened or read is
// moved aside (never overwritten) and a fresh database takes its place.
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

  // Everything the store holds. The defaults are the first-start values: all
  // three switches on, level 1 reached, three tips, nothing else yet.
  struct Content {
    std::map<std::string, int> values{
        {SOUND_ON, 1},          {MUSIC_ON, 1}, {ANIMATION_ON, 1},        {LAST_PLAYED_LEVEL, 1},
        {SECRET_ROOM_STARTED, 0}, {TIP_COUNT, 3}, {REVIEW_NOTICE_SHOWN, 0}, {HAS_RATED, 0},
        {WALKTHROUGHS_MODE, 0}};
    std::set<int> availableLevels{1};
    std::set<int> finishedLevels;
    std::set<int> diamonds;
    std::map<int, Bytes> replays;
  };

  // Opens (or creates) the database in `file`. Never fails: when even a fresh
  // file cannot be made, the store lives in memory for this run, with a trace.
  static std::unique_ptr<ProgressStoreHelper> open(const std::filesystem::path& file);

  ~ProgressStoreHelper();
  ProgressStoreHelper(const ProgressStoreHelper&) = delete;
  ProgressStoreHelper& operator=(const ProgressStoreHelper&) = delete;

  // What the database held when it was opened.
  const Content& loaded() const { return loaded_; }

  // Each write is one transaction; a failed write is traced and leaves the
  // database as it was.
  void setValue(const std::string& key, int value);
  void setLevel(int level, bool available, bool finished);
  void addDiamonds(const std::set<int>& ids);
  void setReplay(int level, std::span<const std::uint8_t> replay);
  void deleteReplay(int level);
  // Replaces the whole content at once.
  void replaceAll(const Content& content);
  // Moves everything committed into the database file itself and syncs it,
  // so that even a power cut keeps it.
  void flush();

 private:
  explicit ProgressStoreHelper(sqlite3* db) : db_(db) {}
  template <class Work>
  void write(const char* what, Work&& work);

  sqlite3* db_;
  Content loaded_;
};

}  // namespace quorvel::viewFramework::progressStore
