#pragma once
#include <cstdio>
#include <string>

// The benchmarks' report: one line per figure,
//   bench NAME RATIO target T pass|fail
// a figure passing when it is at most its target. A program exits with
// failed() so that a missed target fails scripts/bench.
class BenchLines {
 public:
  void report(const std::string& name, double ratio, double target) {
    const bool pass = ratio <= target;
    std::printf("bench %s %.4g target %.4g %s\n", name.c_str(), ratio, target, pass ? "pass" : "fail");
    std::fflush(stdout);
    if (!pass) ++missed_;
  }
  int failed() const { return missed_ > 0 ? 1 : 0; }

 private:
  int missed_ = 0;
};
