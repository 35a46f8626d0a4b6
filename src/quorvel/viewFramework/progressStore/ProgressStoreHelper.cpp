#include "quorvel/viewFramework/progressStore/ProgressStoreHelper.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "runtime/Trace.h"

namespace quorvel::viewFramework::progressStore {

namespace {

constexpr int SCHEMA_VERSION = 1;
constexpr const char* SET_SCHEMA_VERSION = "PRAGMA user_version=1";

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS setting (key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS level (level INTEGER PRIMARY KEY,"
    " available INTEGER NOT NULL, finished INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS diamond (id INTEGER PRIMARY KEY);"
    "CREATE TABLE IF NOT EXISTS replay (level INTEGER PRIMARY KEY, bytes BLOB NOT NULL);";

// An SQLite failure, carrying the library's message.
struct DatabaseError : std::runtime_error {
  DatabaseError(sqlite3* db, int code)
      : std::runtime_error(db ? sqlite3_errmsg(db) : sqlite3_errstr(code)), code(code) {}
  int code;
};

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

  int integer(int column) const { return sqlite3_column_int(stmt_, column); }
  std::string text(int column) const {
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return chars ? std::string(chars, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  ProgressStoreHelper::Bytes blob(int column) const {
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
  return statement.step() ? statement.integer(0) : 0;
}

// Reads every table, which also proves that the file is a sound database.
ProgressStoreHelper::Content read(sqlite3* db) {
  {
    Statement integrity(db, "PRAGMA quick_check");
    if (!integrity.step() || integrity.text(0) != "ok") throw std::runtime_error("integrity check failed");
  }
  ProgressStoreHelper::Content content;
  for (Statement s(db, "SELECT key, value FROM setting"); s.step();) content.values[s.text(0)] = s.integer(1);
  content.availableLevels.clear();
  for (Statement s(db, "SELECT level, available, finished FROM level"); s.step();) {
    if (s.integer(1)) content.availableLevels.insert(s.integer(0));
    if (s.integer(2)) content.finishedLevels.insert(s.integer(0));
  }
  for (Statement s(db, "SELECT id FROM diamond"); s.step();) content.diamonds.insert(s.integer(0));
  for (Statement s(db, "SELECT level, bytes FROM replay"); s.step();) content.replays[s.integer(0)] = s.blob(1);
  int& tips = content.values[ProgressStoreHelper::TIP_COUNT];
  tips = std::max(tips, 0);
  return content;
}

// Opens the file, prepares its schema and reads it; throws (with the handle
// closed) when any of that fails. `fresh` tells whether the file held nothing.
sqlite3* openDatabase(const std::string& file, ProgressStoreHelper::Content& content, bool& fresh) {
  sqlite3* db = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    const DatabaseError error(db, code);
    sqlite3_close(db);
    throw error;
  }
  try {
    check(db, sqlite3_busy_timeout(db, 2000));
    execute(db, "PRAGMA journal_mode=WAL");
    // Committed changes survive a crash or kill of the game at once; only a
    // power cut may roll back the last few (never corrupting the file).
    execute(db, "PRAGMA synchronous=NORMAL");
    const int version = pragmaValue(db, "PRAGMA user_version");
    if (version > SCHEMA_VERSION) throw std::runtime_error("written by a newer version (" + std::to_string(version) + ")");
    fresh = pragmaValue(db, "SELECT count(*) FROM sqlite_master") == 0;
    execute(db, "BEGIN IMMEDIATE");
    execute(db, SCHEMA);
    execute(db, SET_SCHEMA_VERSION);
    execute(db, "COMMIT");
    content = read(db);
    if (fresh) content = ProgressStoreHelper::Content();
  } catch (...) {
    sqlite3_close(db);
    throw;
  }
  return db;
}

bool isBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// Renames the unreadable file (with its journal files) to a free name beside it.
std::filesystem::path moveAside(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::path aside;
  for (int n = 1;; ++n) {
    aside = file;
    aside += ".broken-" + std::to_string(n);
    if (!std::filesystem::exists(aside, ignored)) break;
  }
  for (const char* ending : {"", "-wal", "-shm"}) {
    std::filesystem::path from = file, to = aside;
    from += ending;
    to += ending;
    if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, to);
  }
  return aside;
}

}  // namespace

std::unique_ptr<ProgressStoreHelper> ProgressStoreHelper::open(const std::filesystem::path& file) {
  const auto openFile = [](const std::string& name) {
    Content content;
    bool fresh = false;
    sqlite3* db = openDatabase(name, content, fresh);
    std::unique_ptr<ProgressStoreHelper> helper(new ProgressStoreHelper(db));
    helper->loaded_ = std::move(content);
    // A fresh file holds nothing yet: store the first-start values in it.
    if (fresh) helper->replaceAll(helper->loaded_);
    return helper;
  };
  const std::string name = file.string();
  try {
    return openFile(name);
  } catch (const std::exception& error) {
    const auto* sqlError = dynamic_cast<const DatabaseError*>(&error);
    if (sqlError && isBusy(sqlError->code)) {
      // Another running game holds the file: leave it alone.
      runtime::trace("ProgressStore: " + name + " is in use (" + error.what() +
                     "); the progress of this run will not be kept");
      return openFile(":memory:");
    }
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
      runtime::trace("ProgressStore: cannot create " + name + " (" + error.what() +
                     "); the progress of this run will not be kept");
      return openFile(":memory:");
    }
    try {
      const std::filesystem::path aside = moveAside(file);
      runtime::trace("ProgressStore: cannot read " + name + " (" + error.what() + "); moved it to " +
                     aside.string() + " and starting with fresh progress");
      return openFile(name);
    } catch (const std::exception& retryError) {
      runtime::trace("ProgressStore: cannot start fresh progress in " + name + " (" + retryError.what() +
                     "); the progress of this run will not be kept");
    }
  }
  return openFile(":memory:");
}

ProgressStoreHelper::~ProgressStoreHelper() { sqlite3_close(db_); }

template <class Work>
void ProgressStoreHelper::write(const char* what, Work&& work) {
  try {
    execute(db_, "BEGIN IMMEDIATE");
    try {
      work();
      execute(db_, "COMMIT");
    } catch (...) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } catch (const std::exception& error) {
    runtime::trace(std::string("ProgressStore: could not store ") + what + ": " + error.what());
  }
}

void ProgressStoreHelper::setValue(const std::string& key, int value) {
  write(key.c_str(), [&] {
    Statement(db_, "INSERT OR REPLACE INTO setting (key, value) VALUES (?1, ?2)").bind(1, key).bind(2, value).run();
  });
}

void ProgressStoreHelper::setLevel(int level, bool available, bool finished) {
  write("a level", [&] {
    Statement(db_, "INSERT OR REPLACE INTO level (level, available, finished) VALUES (?1, ?2, ?3)")
        .bind(1, level)
        .bind(2, available ? 1 : 0)
        .bind(3, finished ? 1 : 0)
        .run();
  });
}

void ProgressStoreHelper::addDiamonds(const std::set<int>& ids) {
  write("diamonds", [&] {
    Statement insert(db_, "INSERT OR IGNORE INTO diamond (id) VALUES (?1)");
    for (const int id : ids) insert.bind(1, id).run();
  });
}

void ProgressStoreHelper::setReplay(int level, std::span<const std::uint8_t> replay) {
  write("a replay", [&] {
    Statement(db_, "INSERT OR REPLACE INTO replay (level, bytes) VALUES (?1, ?2)").bind(1, level).bind(2, replay).run();
  });
}

void ProgressStoreHelper::deleteReplay(int level) {
  write("a replay", [&] { Statement(db_, "DELETE FROM replay WHERE level = ?1").bind(1, level).run(); });
}

void ProgressStoreHelper::replaceAll(const Content& content) {
  write("the progress", [&] {
    execute(db_, "DELETE FROM setting; DELETE FROM level; DELETE FROM diamond; DELETE FROM replay;");
    Statement setting(db_, "INSERT INTO setting (key, value) VALUES (?1, ?2)");
    for (const auto& [key, value] : content.values) setting.bind(1, key).bind(2, value).run();
    std::set<int> levels = content.availableLevels;
    levels.insert(content.finishedLevels.begin(), content.finishedLevels.end());
    Statement level(db_, "INSERT INTO level (level, available, finished) VALUES (?1, ?2, ?3)");
    for (const int n : levels) {
      level.bind(1, n).bind(2, content.availableLevels.contains(n) ? 1 : 0);
      level.bind(3, content.finishedLevels.contains(n) ? 1 : 0).run();
    }
    Statement diamond(db_, "INSERT INTO diamond (id) VALUES (?1)");
    for (const int id : content.diamonds) diamond.bind(1, id).run();
    Statement replay(db_, "INSERT INTO replay (level, bytes) VALUES (?1, ?2)");
    for (const auto& [n, bytes] : content.replays) replay.bind(1, n).bind(2, bytes).run();
  });
}

void ProgressStoreHelper::flush() {
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) != SQLITE_OK)
    runtime::trace(std::string("ProgressStore: could not sync the progress: ") + sqlite3_errmsg(db_));
}

}  // namespace quorvel::viewFramework::progressStore
