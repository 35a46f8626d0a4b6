// The test program's start: every test runs headless and silent, however
// the program is started, and on a session of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "quorvel/core/Session.h"

namespace {

// A fresh session for every test: made before the test's fixture, ended
// after it, so that no test sees what another left behind and none puts
// anything back by hand.
class SessionPerTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { session_.emplace(); }
  void OnTestEnd(const ::testing::TestInfo&) override { session_.reset(); }

 private:
  std::optional<quorvel::core::Session> session_;
};

}  // namespace

int main(int argc, char** argv) {
  // SDL reads these before any test opens a window or an audio device.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new SessionPerTest);
  return RUN_ALL_TESTS();
}
