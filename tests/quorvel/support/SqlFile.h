#pragma once
#include <sqlite3.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel::testing {

// A connection of its own to an SQLite file: another program's view of the
// progress store, to write its content or hold its locks.
class SqlFile {
 public:
  explicit SqlFile(const std::string& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
  }
  ~SqlFile() { sqlite3_close(db_); }
  SqlFile(const SqlFile&) = delete;
  SqlFile& operator=(const SqlFile&) = delete;

  // Runs the statements; false (with error() set) when one fails.
  bool run(const std::string& sql) {
    char* message = nullptr;
    const bool ok = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
    error_ = message ? message : "";
    sqlite3_free(message);
    return ok;
  }
  // Every row of a query, its columns joined by spaces.
  std::vector<std::string> rows(const std::string& sql) {
    std::vector<std::string> result;
    sqlite3_exec(
        db_, sql.c_str(),
        [](void* out, int columns, char** values, char**) {
          std::string row;
          for (int i = 0; i < columns; ++i) row += (i ? " " : "") + std::string(values[i] ? values[i] : "NULL");
          static_cast<std::vector<std::string>*>(out)->push_back(row);
          return 0;
        },
        &result, nullptr);
    return result;
  }
  const std::string& error() const { return error_; }

 private:
  sqlite3* db_ = nullptr;
  std::string error_;
};

}  // namespace quorvel::testing

namespace quorvel::testing {

// Watches every SQLite connection opened while it lives: counts the
// transactions committed and, when asked, kills the process the moment the
// n-th of them is on disk.
class CommitWatch {
 public:
  explicit CommitWatch(int killAfter = 0) {
    state() = {0, false, killAfter};
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&hook));
  }
  ~CommitWatch() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&hook)); }
  CommitWatch(const CommitWatch&) = delete;
  CommitWatch& operator=(const CommitWatch&) = delete;

  int count() const { return state().commits; }
  void reset() { state().commits = 0; }

 private:
  struct State {
    int commits;
    bool committing;
    int killAfter;
  };
  static State& state() {
    static State s{};
    return s;
  }
  static int hook(sqlite3* db, const char**, const void*) {
    // The commit hook runs before the commit; the statement's end follows it.
    sqlite3_commit_hook(
        db,
        [](void*) {
          state().committing = true;
          return 0;
        },
        nullptr);
    sqlite3_trace_v2(
        db, SQLITE_TRACE_PROFILE,
        [](unsigned, void*, void*, void*) {
          State& s = state();
          if (!s.committing) return 0;
          s.committing = false;
          if (++s.commits == s.killAfter) std::raise(SIGKILL);
          return 0;
        },
        nullptr);
    return SQLITE_OK;
  }
};

}  // namespace quorvel::testing
