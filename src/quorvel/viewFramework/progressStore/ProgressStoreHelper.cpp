#include "quorvel/viewFramework/progressStore/ProgressStoreHelper.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "quorvel/core/GameConstants.h"
#include "runtime/Trace.h"

namespace quorvel::viewFramework::progressStore {

namespace fs = std::filesystem;

namespace {

constexpr int SCHEMA_VERSION = 1;
// How long a write waits for a lock that another program holds before it is
// given up for now (and tried again later): never a stalled frame.
constexpr int BUSY_MILLISECONDS = 3;
// The most steps a room has is 28; a few more are room to grow.
constexpr int STEP_LIMIT = 64;

// The tables every progress file of the game holds.
constexpr std::string_view GAME_TABLES[] = {"setting", "level", "diamond", "replay"};

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS setting (key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS level (level INTEGER PRIMARY KEY,"
    " available INTEGER NOT NULL, finished INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS diamond (id INTEGER PRIMARY KEY);"
    "CREATE TABLE IF NOT EXISTS replay (level INTEGER PRIMARY KEY, bytes BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS tip_step (level INTEGER NOT NULL, step INTEGER NOT NULL,"
    " PRIMARY KEY (level, step));"
    "CREATE TABLE IF NOT EXISTS set_aside_replay (id INTEGER PRIMARY KEY, level INTEGER NOT NULL,"
    " bytes BLOB NOT NULL);"
    "PRAGMA user_version=1;";

// An SQLite failure, carrying the library's message.
struct DatabaseError : std::runtime_error {
  DatabaseError(sqlite3* db, int code)
      : std::runtime_error(db ? sqlite3_errmsg(db) : sqlite3_errstr(code)), code(code) {}
  DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int code;
};

// A file whose content is not the game's progress: it is moved aside.
struct UnusableFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool unusableCode(int code) { return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT; }
bool busyCode(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

void check(sqlite3* db, int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(db, code);
}

// One prepared statement; values are bound, never spliced into the text.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) { check(db, sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, int value) {
    check(db_, sqlite3_bind_int(stmt_, index, value));
    return *this;
  }
  Statement& bind(int index, std::string_view text) {
    check(db_, sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& bind(int index, std::span<const std::uint8_t> bytes) {
    // A zero-length blob must still be a blob, not NULL.
    check(db_, sqlite3_bind_blob(stmt_, index, bytes.empty() ? "" : static_cast<const void*>(bytes.data()),
                                 static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
    return *this;
  }

  // Steps once; true while a row is available.
  bool step() {
    const int code = sqlite3_step(stmt_);
    check(db_, code);
    return code == SQLITE_ROW;
  }
  // Steps to the end and makes the statement ready to be bound and run again.
  void run() {
    while (step()) {
    }
    sqlite3_reset(stmt_);
  }

  // A column's whole number, or none when it holds another kind of value.
  std::optional<std::int64_t> integer(int column) const {
    if (sqlite3_column_type(stmt_, column) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_column_int64(stmt_, column);
  }
  // The same, when it fits an int.
  std::optional<int> smallInteger(int column) const {
    const auto value = integer(column);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(*value);
  }
  std::string text(int column) const {
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return chars ? std::string(chars, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  std::optional<ProgressStoreHelper::Bytes> blob(int column) const {
    if (sqlite3_column_type(stmt_, column) != SQLITE_BLOB) return std::nullopt;
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
    return data ? ProgressStoreHelper::Bytes(data, data + sqlite3_column_bytes(stmt_, column))
                : ProgressStoreHelper::Bytes();
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void execute(sqlite3* db, const char* sql) { check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr)); }

int pragmaValue(sqlite3* db, const char* sql) {
  Statement statement(db, sql);
  return statement.step() ? statement.smallInteger(0).value_or(0) : 0;
}

using core::GameConstants;

// The levels that can have a saved room: the rooms and the secret room.
bool replayLevel(int level) {
  return (level >= 1 && level <= GameConstants::ROOM_COUNT) || level == GameConstants::SECRET_LEVEL;
}

// Reads every table in one snapshot, which also proves that the file is a
// sound database of the game. None: the file holds nothing of the game yet
// (no tables, or only its tables without a row, which a run ended between
// making the tables and writing the first start left behind in earlier
// versions).
std::optional<ProgressStoreHelper::Content> readContent(sqlite3* db) {
  using Content = ProgressStoreHelper::Content;
  execute(db, "BEGIN");
  try {
    const int version = pragmaValue(db, "PRAGMA user_version");
    std::set<std::string> tables;
    for (Statement s(db, "SELECT name FROM sqlite_master WHERE type = 'table'"); s.step();) tables.insert(s.text(0));
    std::optional<Content> result;
    if (!tables.empty() || version != 0) {
      if (version > SCHEMA_VERSION) throw UnusableFile("written by a newer version (" + std::to_string(version) + ")");
      const bool ours = version == SCHEMA_VERSION &&
                        std::ranges::all_of(GAME_TABLES, [&](std::string_view t) { return tables.contains(std::string(t)); });
      if (!ours) throw UnusableFile("its content is not the game's progress");
      {
        Statement integrity(db, "PRAGMA quick_check");
        if (!integrity.step() || integrity.text(0) != "ok") throw UnusableFile("integrity check failed");
      }
      Content content;
      bool anyRow = false;
      for (Statement s(db, "SELECT key, value FROM setting"); s.step();) {
        anyRow = true;
        const std::string key = s.text(0);
        const auto value = s.integer(1);
        if (value && ProgressStoreHelper::validValue(key, *value)) content.values[key] = static_cast<int>(*value);
      }
      for (Statement s(db, "SELECT level, available, finished FROM level"); s.step();) {
        anyRow = true;
        const auto level = s.smallInteger(0);
        if (!level || !ProgressStoreHelper::validLevel(*level)) continue;
        if (s.integer(1).value_or(0) != 0) content.availableLevels.insert(*level);
        if (s.integer(2).value_or(0) != 0) content.finishedLevels.insert(*level);
      }
      for (Statement s(db, "SELECT id FROM diamond"); s.step();) {
        const auto id = s.smallInteger(0);
        if (id && *id >= 0 && *id < core::GameConstants::DIAMOND_COUNT) content.diamonds.insert(*id);
      }
      for (Statement s(db, "SELECT level, bytes FROM replay"); s.step();) {
        const auto level = s.smallInteger(0);
        auto bytes = s.blob(1);
        if (level && replayLevel(*level) && bytes) content.replays[*level] = std::move(*bytes);
      }
      if (tables.contains("tip_step")) {
        for (Statement s(db, "SELECT level, step FROM tip_step"); s.step();) {
          const auto level = s.smallInteger(0), step = s.smallInteger(1);
          if (level && step && replayLevel(*level) && *step >= 0 && *step < STEP_LIMIT)
            content.revealedSteps[*level].insert(*step);
        }
      }
      // Level 1 is always reached, whatever the file says.
      content.availableLevels.insert(1);
      if (anyRow) result = std::move(content);
    }
    execute(db, "COMMIT");
    return result;
  } catch (const DatabaseError& error) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // A query the file cannot answer (a table without the game's columns).
    if ((error.code & 0xff) == SQLITE_ERROR) throw UnusableFile(error.what());
    throw;
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Opens a connection; throws (with the handle closed) when that fails.
sqlite3* connectTo(const std::string& name, int flags) {
  sqlite3* db = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (code != SQLITE_OK) {
    const DatabaseError error(db, code);
    sqlite3_close(db);
    throw error;
  }
  sqlite3_busy_timeout(db, BUSY_MILLISECONDS);
  return db;
}

// The file as a URI that opens it for reading only, changing nothing beside
// it. While another program holds a lock, the read waits for it as usual.
std::string readOnlyUri(const fs::path& file, bool locked) {
  std::string uri = "file:";
  for (const char c : fs::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char hex[] = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(c >> 4) & 0xf];
      uri += hex[c & 0xf];
    } else {
      uri += c;
    }
  }
  // Without a log of uncommitted pages the file alone is the whole store, and
  // it is read as it lies; with one, the log is read through its index.
  std::error_code ignored;
  fs::path log = file;
  log += "-wal";
  const bool logged = fs::exists(log, ignored) && fs::file_size(log, ignored) > 0;
  return uri + (logged || locked ? "?mode=ro" : "?immutable=1");
}

// Renames the unreadable file (with its journal files) to a free name beside it.
fs::path moveAside(const fs::path& file) {
  std::error_code ignored;
  fs::path aside;
  for (int n = 1;; ++n) {
    aside = file;
    aside += ".broken-" + std::to_string(n);
    if (!fs::exists(aside, ignored)) break;
  }
  for (const char* ending : {"", "-wal", "-shm"}) {
    fs::path from = file, to = aside;
    from += ending;
    to += ending;
    if (fs::exists(from, ignored)) fs::rename(from, to);
  }
  return aside;
}

// What the file holds beyond what this run changed joins the run's content.
void merge(ProgressStoreHelper::Content& content, const ProgressStoreHelper::Content& stored,
           const ProgressStoreHelper::Changes& changes) {
  if (changes.cleared) return;
  for (const auto& [key, value] : stored.values)
    if (!changes.values.contains(key)) content.values[key] = value;
  content.availableLevels.insert(stored.availableLevels.begin(), stored.availableLevels.end());
  content.finishedLevels.insert(stored.finishedLevels.begin(), stored.finishedLevels.end());
  content.diamonds.insert(stored.diamonds.begin(), stored.diamonds.end());
  for (const auto& [level, bytes] : stored.replays)
    if (!changes.replays.contains(level)) content.replays[level] = bytes;
  for (const auto& [level, steps] : stored.revealedSteps)
    if (!changes.revealedSteps.contains(level)) content.revealedSteps[level] = steps;
}

void apply(sqlite3* db, const ProgressStoreHelper::Changes& changes, const ProgressStoreHelper::Content& content) {
  if (changes.cleared)
    execute(db, "DELETE FROM setting; DELETE FROM level; DELETE FROM diamond; DELETE FROM replay; DELETE FROM tip_step;");
  if (!changes.values.empty()) {
    Statement setting(db, "INSERT OR REPLACE INTO setting (key, value) VALUES (?1, ?2)");
    for (const std::string& key : changes.values)
      if (const auto found = content.values.find(key); found != content.values.end())
        setting.bind(1, key).bind(2, found->second).run();
  }
  if (!changes.levels.empty()) {
    // A level once reached or finished stays so, whoever wrote it.
    Statement level(db,
                    "INSERT INTO level (level, available, finished) VALUES (?1, ?2, ?3) ON CONFLICT (level) DO UPDATE"
                    " SET available = max(available, excluded.available), finished = max(finished, excluded.finished)");
    for (const int n : changes.levels) {
      level.bind(1, n).bind(2, content.availableLevels.contains(n) ? 1 : 0);
      level.bind(3, content.finishedLevels.contains(n) ? 1 : 0).run();
    }
  }
  if (!changes.diamonds.empty()) {
    Statement diamond(db, "INSERT OR IGNORE INTO diamond (id) VALUES (?1)");
    for (const int id : changes.diamonds)
      if (content.diamonds.contains(id)) diamond.bind(1, id).run();
  }
  if (!changes.replays.empty()) {
    Statement store(db, "INSERT OR REPLACE INTO replay (level, bytes) VALUES (?1, ?2)");
    Statement drop(db, "DELETE FROM replay WHERE level = ?1");
    for (const int n : changes.replays) {
      if (const auto found = content.replays.find(n); found != content.replays.end())
        store.bind(1, n).bind(2, found->second).run();
      else
        drop.bind(1, n).run();
    }
  }
  if (!changes.revealedSteps.empty()) {
    Statement drop(db, "DELETE FROM tip_step WHERE level = ?1");
    Statement store(db, "INSERT OR IGNORE INTO tip_step (level, step) VALUES (?1, ?2)");
    for (const int n : changes.revealedSteps) {
      drop.bind(1, n).run();
      if (const auto found = content.revealedSteps.find(n); found != content.revealedSteps.end())
        for (const int step : found->second) store.bind(1, n).bind(2, step).run();
    }
  }
  if (!changes.setAside.empty()) {
    Statement aside(db, "INSERT INTO set_aside_replay (level, bytes) VALUES (?1, ?2)");
    for (const auto& [n, bytes] : changes.setAside) aside.bind(1, n).bind(2, bytes).run();
  }
}

}  // namespace

bool ProgressStoreHelper::Changes::empty() const {
  return !cleared && values.empty() && levels.empty() && diamonds.empty() && replays.empty() &&
         revealedSteps.empty() && setAside.empty();
}

ProgressStoreHelper::Changes ProgressStoreHelper::Changes::all(const Content& content) {
  Changes changes;
  changes.cleared = true;
  for (const auto& entry : content.values) changes.values.insert(entry.first);
  changes.levels = content.availableLevels;
  changes.levels.insert(content.finishedLevels.begin(), content.finishedLevels.end());
  changes.diamonds = content.diamonds;
  for (const auto& entry : content.replays) changes.replays.insert(entry.first);
  for (const auto& entry : content.revealedSteps) changes.revealedSteps.insert(entry.first);
  return changes;
}

bool ProgressStoreHelper::validValue(const std::string& key, std::int64_t value) {
  const std::string_view k = key;
  if (k == SOUND_ON || k == MUSIC_ON || k == ANIMATION_ON || k == SECRET_ROOM_STARTED || k == REVIEW_NOTICE_SHOWN ||
      k == HAS_RATED)
    return value == 0 || value == 1;
  if (k == LAST_PLAYED_LEVEL)
    return (value >= 1 && value <= GameConstants::SECRET_ROOM_BUTTON) || value == GameConstants::SECRET_LEVEL;
  if (k == TIP_COUNT) return value >= 0 && value <= std::numeric_limits<int>::max();
  if (k == WALKTHROUGHS_MODE)
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  if (k == WINDOW_WIDTH || k == WINDOW_HEIGHT) return value >= 0 && value <= 65535;
  return false;
}

// The levels marked: the rooms, the secret room's button after room 18, the
// secret room and the one after it.
bool ProgressStoreHelper::validLevel(int level) {
  return (level >= 1 && level <= GameConstants::SECRET_ROOM_BUTTON) || level == GameConstants::SECRET_LEVEL ||
         level == GameConstants::SECRET_LEVEL + 1;
}

std::unique_ptr<ProgressStoreHelper> ProgressStoreHelper::open(const fs::path& file) {
  std::unique_ptr<ProgressStoreHelper> helper(new ProgressStoreHelper(file));
  helper->openFile();
  return helper;
}

ProgressStoreHelper::~ProgressStoreHelper() { disconnect(); }

void ProgressStoreHelper::disconnect() {
  sqlite3_close(db_);
  db_ = nullptr;
  schemaReady_ = false;
}

bool ProgressStoreHelper::connect() {
  if (db_) return true;
  std::error_code ignored;
  if (fs::exists(file_, ignored)) {
    // A file or folder without the right to write is read without being
    // touched: opened for writing, the library would leave read-only files
    // beside it that stop every write once the rights are back.
    const fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
    if (::access(file_.c_str(), W_OK) != 0 || ::access(folder.c_str(), W_OK) != 0)
      throw DatabaseError(SQLITE_READONLY, "the file or its folder is read-only");
  }
  sqlite3* db = connectTo(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  try {
    execute(db, "PRAGMA journal_mode=WAL");
    // Committed changes survive a crash or kill of the game at once; only a
    // power cut may roll back the last few (never corrupting the file).
    execute(db, "PRAGMA synchronous=NORMAL");
    if (sqlite3_db_readonly(db, "main") == 1) throw DatabaseError(SQLITE_READONLY, "the file is read-only");
  } catch (...) {
    sqlite3_close(db);
    throw;
  }
  db_ = db;
  return true;
}

void ProgressStoreHelper::openFile() {
  const std::string name = file_.string();
  const auto startFresh = [&] {
    loaded_ = Content();
    unwritten_ = Changes::all(loaded_);
    contentRead_ = true;
    Content content = loaded_;
    if (write(unwritten_, content)) unwritten_ = Changes();
  };
  const auto moveAsideAndStartFresh = [&](const std::string& why) {
    disconnect();
    try {
      const fs::path aside = moveAside(file_);
      runtime::trace("ProgressStore: cannot read " + name + " (" + why + "); moved it to " + aside.string() +
                     " and starting with fresh progress");
      startFresh();
    } catch (const std::exception& error) {
      // It stays where it is, unwritten; this run starts afresh in memory.
      runtime::trace("ProgressStore: cannot read " + name + " (" + why + ") nor move it aside (" + error.what() +
                     "); the progress of this run will not be kept");
      broken_ = true;
      loaded_ = Content();
      problem_ = why;
    }
  };

  try {
    connect();
    auto content = readContent(db_);
    if (!content) return startFresh();
    loaded_ = std::move(*content);
    contentRead_ = true;
    return;
  } catch (const UnusableFile& error) {
    return moveAsideAndStartFresh(error.what());
  } catch (const DatabaseError& error) {
    if (unusableCode(error.code)) return moveAsideAndStartFresh(error.what());
    problem_ = error.what();
    busy_ = busyCode(error.code);
    disconnect();
  }

  // A passing trouble: read what the file holds without writing to it.
  std::error_code ignored;
  if (!fs::exists(file_, ignored)) {
    runtime::trace("ProgressStore: cannot create " + name + " (" + problem_ +
                   "); playing on from the first start, to be saved once it can");
    loaded_ = Content();
    unwritten_ = Changes::all(loaded_);
    contentRead_ = true;
    return;
  }
  sqlite3* reader = nullptr;
  try {
    reader = connectTo(readOnlyUri(file_, busy_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    auto content = readContent(reader);
    sqlite3_close(reader);
    reader = nullptr;
    loaded_ = content ? std::move(*content) : Content();
    if (!content) unwritten_ = Changes::all(loaded_);
    contentRead_ = true;
    runtime::trace("ProgressStore: cannot write " + name + " (" + problem_ + "); playing on from what it holds");
  } catch (const UnusableFile& error) {
    sqlite3_close(reader);
    moveAsideAndStartFresh(error.what());
  } catch (const DatabaseError& error) {
    sqlite3_close(reader);
    if (unusableCode(error.code)) return moveAsideAndStartFresh(error.what());
    runtime::trace("ProgressStore: cannot read " + name + " now (" + problem_ + "; " + error.what() +
                   "); playing on from the first start, the file is left as it is");
    loaded_ = Content();
  }
}

bool ProgressStoreHelper::write(const Changes& changes, Content& content) {
  if (broken_) return false;
  try {
    connect();
    if (!contentRead_) {
      if (const auto stored = readContent(db_)) merge(content, *stored, changes);
      contentRead_ = true;
    }
    execute(db_, "BEGIN IMMEDIATE");
    try {
      if (!schemaReady_) execute(db_, SCHEMA);
      apply(db_, changes, content);
      execute(db_, "COMMIT");
    } catch (...) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    schemaReady_ = true;
    problem_.clear();
    busy_ = false;
    return true;
  } catch (const DatabaseError& error) {
    problem_ = error.what();
    busy_ = busyCode(error.code);
    // Only a lock held elsewhere passes while the connection stays open;
    // for everything else the next attempt opens the file again.
    if (!busyCode(error.code)) disconnect();
  } catch (const std::exception& error) {
    problem_ = error.what();
    busy_ = false;
    disconnect();
  }
  return false;
}

void ProgressStoreHelper::flush() {
  if (!db_) return;
  const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  if (code != SQLITE_OK && !busyCode(code))
    runtime::trace(std::string("ProgressStore: could not sync the progress: ") + sqlite3_errmsg(db_));
}

}  // namespace quorvel::viewFramework::progressStore
