// The main thread's time for the secret room's package: read and decoded on
// the main thread, against loaded in the background, where the main thread
// only starts the load and takes the finished pictures. Both are the main
// thread's own processor time. Target: the background load costs the main
// thread at most a twentieth of the read.
#include <benchmark/benchmark.h>

#include <time.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "quorvel/util/packageFormats/SwfPackage.h"
#include "runtime/MainThreadQueue.h"
#include "RatioReporter.h"

namespace {

using quorvel::util::packageFormats::SwfPackage;

const std::string kPackage = std::string(DRELMOOR_DEV_DATA_DIR) + "/Rooms/RoomSpecial1.zip";

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void BM_ReadOnTheMainThread(benchmark::State& state) {
  for (auto _ : state) {
    const double start = threadSeconds();
    auto pictures = SwfPackage::readArchive(kPackage);
    state.SetIterationTime(threadSeconds() - start);
    if (!pictures || pictures->empty()) state.SkipWithError("no pictures read");
  }
}
BENCHMARK(BM_ReadOnTheMainThread)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_BackgroundLoadOnTheMainThread(benchmark::State& state) {
  auto& queue = runtime::MainThreadQueue::shared();
  for (auto _ : state) {
    SwfPackage package({.defer = nullptr, .keepInMemory = false, .traceLoads = false});
    bool ready = false;
    double start = threadSeconds();
    package.load(kPackage, [&](bool loaded) { ready = loaded; });
    double spent = threadSeconds() - start;
    queue.waitForAnnounced();  // the main thread would draw frames meanwhile
    start = threadSeconds();
    queue.drain();
    spent += threadSeconds() - start;
    state.SetIterationTime(spent);
    if (!ready) state.SkipWithError("the package did not load");
  }
}
BENCHMARK(BM_BackgroundLoadOnTheMainThread)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::filesystem::exists(kPackage)) {
    std::cerr << "package_bench: no " << kPackage << " (build the data first)\n";
    return 1;
  }
  auto times = runBenchmarks(argc, argv);
  const double read = times["BM_ReadOnTheMainThread"];
  const double background = times["BM_BackgroundLoadOnTheMainThread"];
  if (read > 0 && background > 0)
    std::cout << "main thread: read " << read << " ms, background load " << background << " ms, ratio "
              << background / read << " (target: at most 0.05)\n";
  benchmark::Shutdown();
  return 0;
}
