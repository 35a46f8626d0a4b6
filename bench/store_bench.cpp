// What a save costs the main thread while another program holds a lock on
// the progress store, against a save with the store to itself and against
// one frame at 60 frames a second. The wait for a lock is time asleep, not
// work, so the frame is the measure. Target: a save under a lock takes at
// most a quarter of a frame (the changes wait in memory for the next try).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "quorvel/core/Session.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Files.h"
#include "RatioReporter.h"

namespace {

namespace fs = std::filesystem;
using quorvel::viewFramework::progressStore::ProgressStore;

constexpr double kFrameMilliseconds = 1000.0 / 60;

// A fresh store in a folder of its own, and another program's connection.
struct Scratch {
  Scratch() {
    folder = fs::temp_directory_path() / ("drelmoor-store-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    runtime::Files::setStorageDirectory(folder);
    ProgressStore::isSoundOn();
    sqlite3_open((folder / "progress.db").c_str(), &other);
  }
  ~Scratch() {
    sqlite3_close(other);
    ProgressStore::close();
    runtime::Files::setStorageDirectory({});
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  fs::path folder;
  sqlite3* other = nullptr;
};

void save(benchmark::State& state, bool locked) {
  Scratch scratch;
  if (locked) sqlite3_exec(scratch.other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  std::vector<std::uint8_t> replay{1, 2};
  for (auto _ : state) {
    replay.push_back(2);
    replay.push_back(std::uint8_t(replay.size()));
    ProgressStore::saveReplay(3, replay);
  }
  if (locked != ProgressStore::hasUnsavedChanges()) state.SkipWithError("the lock did not hold the saves back");
  if (locked) sqlite3_exec(scratch.other, "ROLLBACK", nullptr, nullptr, nullptr);
}

void BM_SaveWithTheStoreToItself(benchmark::State& state) { save(state, false); }
BENCHMARK(BM_SaveWithTheStoreToItself)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_SaveWhileAnotherProgramHoldsALock(benchmark::State& state) { save(state, true); }
BENCHMARK(BM_SaveWhileAnotherProgramHoldsALock)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  quorvel::core::Session session;  // the store's
  auto times = runBenchmarks(argc, argv);
  const double alone = times["BM_SaveWithTheStoreToItself"];
  const double locked = times["BM_SaveWhileAnotherProgramHoldsALock"];
  if (alone > 0 && locked > 0)
    std::cout << "save: " << alone << " ms alone, " << locked << " ms under a lock; under a lock, "
              << locked / kFrameMilliseconds << " of a frame (target: at most 0.25)\n";
  benchmark::Shutdown();
  return 0;
}
