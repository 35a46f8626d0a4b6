// The game in a real window on a virtual X server, clicked with xdotool at
// the places a player sees its controls.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../quorvel/support/TempDirectory.h"
#include "runtime/Files.h"
#include "runtime/PixelData.h"
#include "runtime/Pictures.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kBuild = DRELMOOR_BUILD_DIR;

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  return false;
}

// A program started in the background, ended (and waited for) with the object.
class Process {
 public:
  Process(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
          const std::string& output, int keepFd = -1) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (!env.contains(entry.substr(0, entry.find('=')))) environment.push_back(entry);
    }
    for (const auto& [key, value] : env) environment.push_back(key + "=" + value);
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    (void)keepFd;  // inherited as it is
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Process() { stop(); }
  // Asks the program to end, as closing it would, and waits for it.
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50 && waitpid(pid_, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(100ms);
    if (waitpid(pid_, &status, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
    pid_ = -1;
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool started() const { return pid_ > 0; }
  bool running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
};

// What a command prints on its standard output.
std::string output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

// "target NAME X Y W H" lines: the first box of each name.
std::map<std::string, Box> targets(const std::string& text) {
  std::map<std::string, Box> boxes;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kind, name;
    Box box;
    if (words >> kind >> name >> box.x >> box.y >> box.width >> box.height && kind == "target")
      boxes.emplace(name, box);
  }
  return boxes;
}

// The X server's screen from its frame buffer file (XWD, 32 bits a pixel),
// the part at (x, y) of that size.
runtime::PixelData screenPart(const fs::path& xwd, int x, int y, int width, int height) {
  std::ifstream in(xwd, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto field = [&](int i) {
    const unsigned char* p = bytes.data() + i * 4;
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
  };
  runtime::PixelData part(width, height);
  if (bytes.size() < 100) return {};
  const std::uint32_t headerSize = field(0), byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12);
  const std::uint32_t screenWidth = field(4), screenHeight = field(5), colours = field(19);
  const std::size_t start = headerSize + std::size_t(colours) * 12;
  if (bitsPerPixel != 32 || x < 0 || y < 0 || std::uint32_t(x + width) > screenWidth ||
      std::uint32_t(y + height) > screenHeight || bytes.size() < start + std::size_t(bytesPerLine) * screenHeight)
    return {};
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const unsigned char* p = bytes.data() + start + std::size_t(y + row) * bytesPerLine + std::size_t(x + column) * 4;
      std::uint32_t pixel = byteOrder == 0 ? (p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24))
                                           : ((std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]);
      std::uint8_t* out = part.at(column, row);
      out[0] = (pixel >> 16) & 0xFF, out[1] = (pixel >> 8) & 0xFF, out[2] = pixel & 0xFF, out[3] = 0xFF;
    }
  return part;
}

// The share of pixels that differ by more than a little in some channel.
double differing(const runtime::PixelData& a, const runtime::PixelData& b) {
  if (a.width != b.width || a.height != b.height || a.empty()) return 1;
  std::size_t off = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      for (int c = 0; c < 3; ++c)
        if (std::abs(int(a.at(x, y)[c]) - int(b.at(x, y)[c])) > 24) {
          ++off;
          break;
        }
  return double(off) / (double(a.width) * a.height);
}

class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it): no window test";
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it): no window test";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    server_ = std::make_unique<Process>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24",
                                 "-fbdir", frames.path(), "-nolisten", "tcp", "-noreset"},
        std::map<std::string, std::string>{}, (fs::path(frames.path()) / "xvfb.log").string(), fds[1]);
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    ASSERT_FALSE(number.empty()) << "the virtual X server did not start";
    display = ":" + number;
  }

  std::string xdotool(const std::string& args) {
    return output("DISPLAY=" + display + " xdotool " + args + " 2>/dev/null");
  }
  void click(const Box& box) {
    xdotool("mousemove --sync --window " + window + " " + std::to_string(box.x + box.width / 2) + " " +
            std::to_string(box.y + box.height / 2) + " click 1");
  }
  // The game's window, once it shows.
  std::string findWindow() {
    std::string found;
    for (int i = 0; i < 100 && found.empty(); ++i) {
      std::istringstream ids(xdotool("search --onlyvisible --name '^Drelmoor$'"));
      ids >> found;
      if (found.empty()) std::this_thread::sleep_for(100ms);
    }
    return found;
  }
  // X, Y, WIDTH and HEIGHT of the window.
  std::map<std::string, int> geometry() {
    std::map<std::string, int> values;
    std::istringstream shell(xdotool("getwindowgeometry --shell " + window));
    for (std::string line; std::getline(shell, line);)
      if (auto eq = line.find('='); eq != std::string::npos) values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
    return values;
  }
  std::string trace() {
    std::ifstream in(gameLog);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // How often `line` was traced (the game traces the name of what each
  // click reached).
  int traces(const std::string& line) {
    const std::string text = "\n" + trace();
    int count = 0;
    for (auto at = text.find("\n" + line + "\n"); at != std::string::npos; at = text.find("\n" + line + "\n", at + 1))
      ++count;
    return count;
  }
  // Clicks the middle of the box until the click reaches `reached` (a slow
  // machine may still show the screen before), for half a minute at most.
  bool clickUntil(const Box& box, const std::string& reached) {
    const int before = traces(reached);
    for (int attempt = 0; attempt < 10; ++attempt) {
      click(box);
      for (int i = 0; i < 30; ++i) {
        if (traces(reached) > before) return true;
        std::this_thread::sleep_for(100ms);
      }
    }
    return false;
  }
  // What the script driver shows at that size after the script: its
  // targets, and its screenshot file.
  std::string drive(const std::string& script, const std::string& size) {
    const std::string file = (fs::path(storage.path()) / "road.script").string();
    std::ofstream(file) << script;
    const std::string driverStorage = (fs::path(storage.path()) / "driver").string();
    fs::create_directories(driverStorage);
    return output("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"" + (kBuild / "drelmoor-script").string() +
                  "\" --screen " + size + " --storage \"" + driverStorage + "\" \"" + file + "\" 2>/dev/null");
  }

  quorvel::testing::TempDirectory frames, storage;
  std::string display, window, gameLog = (fs::path(storage.path()) / "game.log").string();
  std::unique_ptr<Process> server_;
};

TEST_F(GameWindow, MainMenuFromARoomsOptionsShowsTheCoverAndAResizedWindowIsFilledAndKept) {
  // Where a player finds each control at 960 by 640, on the road from the
  // cover to a room's options, and the cover seen again at 1280 by 800.
  const fs::path shot = fs::path(storage.path()) / "cover.png";
  const std::string road =
      "start\nwait 5\ntargets\ntap CoverScreen.playButton\nwait 1\ntargets\n"
      "tap LevelButtonView.icons_level1\nwait 3\ntargets\ntap OverlayView.buttonMenu\nwait 1\ntargets\n";
  const auto places = targets(drive(road + "tap OptionsScreen.mainMenuButton\nwait 2\nresize 1280 800\nwait 2\n"
                                           "screenshot " + shot.string() + "\n",
                                    "960x640"));
  for (const char* name : {"CoverScreen.playButton", "LevelButtonView.icons_level1", "OverlayView.buttonMenu",
                           "OptionsScreen.mainMenuButton"})
    ASSERT_TRUE(places.contains(name)) << name << " is not where a player can click it";
  const Box mainMenu = places.at("OptionsScreen.mainMenuButton");
  EXPECT_LE(mainMenu.x + mainMenu.width, 960) << "the main-menu button lies past the window's edge";

  const fs::path gameStorage = fs::path(storage.path()) / "game";
  fs::create_directories(gameStorage);
  Process game({(kBuild / "drelmoor").string(), "--storage", gameStorage.string(), "--window", "960x640"},
               {{"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"},
                {"SDL_RENDER_DRIVER", "software"}},
               gameLog);
  ASSERT_TRUE(game.started());
  window = findWindow();
  ASSERT_FALSE(window.empty()) << "no game window appeared; the game said:\n" << trace();

  // The cover shows once the menu package has loaded; its start-up notice
  // closes itself after four seconds.
  for (int i = 0; i < 300 && trace().find("Menu.zip") == std::string::npos; ++i) std::this_thread::sleep_for(100ms);
  std::this_thread::sleep_for(4s);
  ASSERT_TRUE(clickUntil(places.at("CoverScreen.playButton"), "playButton"))
      << "the pointer " << xdotool("getmouselocation") << "the window " << xdotool("getwindowgeometry " + window)
      << "the game said:\n" << trace();
  std::this_thread::sleep_for(1s);
  ASSERT_TRUE(clickUntil(places.at("LevelButtonView.icons_level1"), "LevelButton")) << trace();
  std::this_thread::sleep_for(2s);
  ASSERT_TRUE(clickUntil(places.at("OverlayView.buttonMenu"), "buttonMenu")) << trace();
  std::this_thread::sleep_for(1s);
  ASSERT_TRUE(clickUntil(mainMenu, "mainMenuButton")) << trace();
  std::this_thread::sleep_for(2s);

  xdotool("windowsize " + window + " 1280 800");
  xdotool("mousemove 0 0");  // the pointer off the picture
  std::this_thread::sleep_for(2s);
  const auto placed = geometry();
  ASSERT_EQ(placed.at("WIDTH"), 1280);
  ASSERT_EQ(placed.at("HEIGHT"), 800);

  // The window shows what the game draws for a 1280 by 800 screen: the
  // cover over the whole window, not a 960 by 640 corner of it.
  auto expected = runtime::Files::readBytes(shot);
  ASSERT_TRUE(expected.ok()) << expected.error();
  auto cover = runtime::Pictures::decode(expected.value());
  ASSERT_TRUE(cover.ok()) << cover.error();
  const runtime::PixelData seen = screenPart(fs::path(frames.path()) / "Xvfb_screen0", placed.at("X"), placed.at("Y"), 1280, 800);
  ASSERT_FALSE(seen.empty()) << "the frame buffer could not be read";
  EXPECT_LT(differing(seen, *cover.value()), 0.02) << "the window does not show the cover laid out for its size";
  EXPECT_TRUE(game.running()) << trace();

  // Closed and started again with no size asked for, it opens at the size
  // it was left at.
  game.stop();
  Process again({(kBuild / "drelmoor").string(), "--storage", gameStorage.string()},
                {{"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}}, gameLog);
  window = findWindow();
  ASSERT_FALSE(window.empty()) << trace();
  EXPECT_EQ(geometry().at("WIDTH"), 1280);
  EXPECT_EQ(geometry().at("HEIGHT"), 800);
}

}  // namespace
