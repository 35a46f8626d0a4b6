// The programs as built, run the way a player or CI would.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "../quorvel/support/TempDirectory.h"
#include "runtime/Files.h"
#include "runtime/Pictures.h"

namespace fs = std::filesystem;

// The stage is 1136 by 640, the widest layout the screens are designed for,
// unless --window names another size.
TEST(Programs, HeadlessGameWritesTheStageAtTheWindowSizeAsAPng) {
  struct Case {
    const char* args;
    int width, height;
  };
  for (const Case& c : {Case{"", 1136, 640}, Case{"--window 800x480", 800, 480}}) {
    SCOPED_TRACE(c.args);
    fs::path out = fs::path(DRELMOOR_BUILD_DIR) / "headless-test.png";
    fs::remove(out);
    quorvel::testing::TempDirectory storage;  // the game's store, not the user's
    std::string command = "\"" + (fs::path(DRELMOOR_BUILD_DIR) / "drelmoor").string() + "\" --storage \"" +
                          storage.path() + "\" " + c.args + " --headless --frames 10 --screenshot \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    auto bytes = runtime::Files::readBytes(out);
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    auto picture = runtime::Pictures::decode(bytes.value());
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture.value()->width, c.width);
    EXPECT_EQ(picture.value()->height, c.height);
    fs::remove(out);
  }
}

TEST(Programs, BadArgumentsAreRefused) {
  for (const char* args : {"--frames", "--headless --frames ten", "--bogus", "--window", "--window big",
                           "--window 799x480", "--window 800x479", "--window 1136x640x2"}) {
    std::string command = "\"" + (fs::path(DRELMOOR_BUILD_DIR) / "drelmoor").string() + "\" " + args + " 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0) << args;
  }
}

namespace {

// drelmoor-script as a child process, its standard input and output pipes of
// this test.
class ScriptProcess {
 public:
  explicit ScriptProcess(const std::string& storage) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&files, fd);
    const std::string program = (fs::path(DRELMOOR_BUILD_DIR) / "drelmoor-script").string();
    std::string storageArg = storage;
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--storage"), storageArg.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &files, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  ~ScriptProcess() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(input_);
    ::close(output_);
  }

  bool started() const { return pid_ > 0; }
  void send(const std::string& text) { ASSERT_EQ(::write(input_, text.data(), text.size()), ssize_t(text.size())); }
  void signal(int number) { ::kill(pid_, number); }

  // Everything printed until the output holds `line`, or a minute passes.
  std::string readUntil(const std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (printed_.find(line) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{output_, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      char buffer[4096];
      const ssize_t count = ::read(output_, buffer, sizeof buffer);
      if (count <= 0) break;
      printed_.append(buffer, std::size_t(count));
    }
    return printed_;
  }

  // The exit status, or -1 when the program is still running after a minute:
  // a guard against a hang, not a measure of time.
  int exitStatus() {
    for (int i = 0; i < 600; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return status;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1, output_ = -1;
  bool exited_ = false;
  std::string printed_;
};

}  // namespace

TEST(Programs, TheScriptDriverStopsCleanlyOnATerminationSignal) {
  // Waiting for its next line, with the input still open: it would wait for
  // ever. A signal ends it with the status of that signal, after a normal
  // exit that has closed the store.
  for (int number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(number);
    quorvel::testing::TempDirectory storage;
    ScriptProcess driver(storage.path());
    ASSERT_TRUE(driver.started());
    driver.send("wait 1\nstate\n");
    ASSERT_NE(driver.readUntil("error no room\n").find("error no room"), std::string::npos);
    driver.signal(number);
    const int status = driver.exitStatus();
    ASSERT_NE(status, -1) << "still running";
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + number);
  }
}
