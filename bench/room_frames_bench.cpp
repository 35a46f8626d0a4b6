// The frames of the real rooms, played by their walkthrough scripts
// (tests/scripts/room*_walkthrough.script and the secret room's) through
// the script driver in the running game, drawn by the software renderer at
// 960 by 640 and measured against full-screen copies on the same renderer
// in the same run:
//   - the frame of every settled state (all of it drawn again), worst and
//     median, in blended and in raw copies: at most 4 blended copies;
//   - every frame of each scene change's tweens (animations on), as it is
//     drawn (what changed): within a 60 Hz frame;
//   - a room left alone: no frame drawn while nothing shows a change, and
//     with the dialogue's tap-to-continue cue or a hint marker pulsing, under 0.2 blended
//     copies and a twentieth of the screen a frame.
// Prints one line per figure (BenchLines.h) and fails when one is missed.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchLines.h"
#include "FreshStorage.h"
#include "FullScreenCopy.h"
#include "ScriptCommands.h"
#include "quorvel/core/Session.h"
#include "quorvel/escapes/Actor.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Files.h"
#include "runtime/HeadlessHost.h"
#include "runtime/Renderer.h"
#include "runtime/ScriptDriver.h"
#include "runtime/Stage.h"

namespace {

using runtime::HeadlessHost;
constexpr int kWidth = 960, kHeight = 640;
constexpr double kFrame60 = 1.0 / 60;
constexpr double kSettleLimit = 10;  // virtual seconds a state may take to settle

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
  return v[v.size() / 2];
}

std::vector<std::string> scriptLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  bool started = false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    started = started || first == "start";
    lines.push_back(line);
  }
  // In the running game, as a player meets the room: with its menu.
  if (!started) lines.insert(lines.begin(), "start");
  return lines;
}

// Two seconds of a pulsing cue or marker, drawn as it changes.
struct Pulse {
  int frames = 0, drawn = 0;
  double seconds = 0, area = 0;  // per frame; the area as a share of the screen
};

struct RoomFigures {
  std::vector<double> settled;  // seconds of each settled state's whole frame
  std::string worstState, worstTweenState;  // the commands that led to them
  double worstTween = 0;        // seconds of the slowest frame of a scene change
  int tweenFrames = 0;
  int idleFrames = -1, idleDrawn = 0;  // a state with nothing moving
  Pulse cue, marker;
  Copies copies;
};

class RoomRun {
 public:
  RoomRun(const std::filesystem::path& storage, const std::filesystem::path& data)
      : storage_(storage), canvas_(kWidth, kHeight), renderer_(canvas_.sdl) {
    drelmoor_script::ScriptCommands::startGame(data.string(), kWidth, kHeight);
  }

  RoomFigures play(const std::vector<std::string>& lines) {
    RoomFigures f;
    f.copies = Copies::measure(canvas_.sdl, kWidth, kHeight);
    for (const std::string& line : lines) {
      const std::string key = sceneKey();
      driver_.runLine(line);
      const std::string command = line.substr(0, line.find(' '));
      if (command == "state" || command == "screenshot") continue;
      const double tween = f.worstTween;
      settle(key != sceneKey(), f);
      if (f.worstTween > tween) f.worstTweenState = line;
      if (!roomShown()) continue;  // the menus before the room
      f.settled.push_back(wholeFrame());
      if (f.settled.back() >= *std::max_element(f.settled.begin(), f.settled.end())) f.worstState = line;
      if (runtime().tweener().size() > 0) continue;
      const bool cue = cueShown(), marker = markerShown(host_.stage());
      if (f.idleFrames < 0 && !cue && !marker) idle(f);
      if (f.marker.frames == 0 && marker && !cue) f.marker = pulse();
    }
    if (auto* actor = roomShown() ? room()->actor() : nullptr) {
      actor->deliverLine("A line that waits for a tap.", true);
      host_.wait(1);
      f.cue = pulse();
    }
    return f;
  }

 private:
  const std::shared_ptr<quorvel::escapes::Room>& room() const { return commands_.room(); }
  runtime::Runtime& runtime() { return host_.runtime(); }

  std::string sceneKey() const {
    if (!room()) return {};
    const auto& stack = room()->sceneStack();
    const auto top = stack.topScene();
    return (top ? top->name() : "-") + "/" + std::to_string(stack.sceneRecordCount());
  }

  bool roomShown() { return room() && room()->drawn(); }
  bool cueShown() {
    auto* actor = room()->actor();
    return actor && actor->drawn() && actor->tapToContinue();
  }
  // Whether a hint marker ("#marker") shows somewhere under `o`.
  static bool markerShown(const runtime::DisplayObject& o) {
    if (!o.visible() || o.alpha() <= 0) return false;
    if (o.name() == "#marker") return true;
    if (!o.isContainer()) return false;
    const auto& kids = static_cast<const runtime::DisplayObjectContainer&>(o).children();
    return std::any_of(kids.begin(), kids.end(), [](const auto& c) { return markerShown(*c); });
  }

  // Runs frames until no tween runs; a scene change's are drawn as they
  // come and timed.
  void settle(bool sceneChange, RoomFigures& f) {
    for (double waited = 0; runtime().tweener().size() > 0 && waited < kSettleLimit; waited += HeadlessHost::FRAME) {
      host_.wait(HeadlessHost::FRAME);
      if (!sceneChange) continue;
      const double start = ThreadClock::now();
      renderer_.render(host_.stage());
      SDL_RenderFlush(canvas_.sdl);
      f.worstTween = std::max(f.worstTween, secondsSince(start));
      ++f.tweenFrames;
    }
  }

  // The state drawn whole: the best of three after a first drawing that
  // makes its textures.
  double wholeFrame() {
    renderer_.render(host_.stage(), true);
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
      const double start = ThreadClock::now();
      renderer_.render(host_.stage(), true);
      SDL_RenderFlush(canvas_.sdl);
      best = std::min(best, secondsSince(start));
    }
    return best;
  }

  // Two seconds of frames with nothing moving.
  void idle(RoomFigures& f) {
    renderer_.render(host_.stage());
    f.idleFrames = 120;
    for (int i = 0; i < f.idleFrames; ++i) {
      host_.wait(HeadlessHost::FRAME);
      f.idleDrawn += renderer_.render(host_.stage());
    }
  }

  Pulse pulse() {
    Pulse p;
    renderer_.render(host_.stage());
    p.frames = 120;
    for (int i = 0; i < p.frames; ++i) {
      host_.wait(HeadlessHost::FRAME);
      p.area += double(host_.stage().damage().area()) / (kWidth * kHeight) / p.frames;
      const double start = ThreadClock::now();
      p.drawn += renderer_.render(host_.stage());
      SDL_RenderFlush(canvas_.sdl);
      p.seconds += secondsSince(start) / p.frames;
    }
    return p;
  }

  quorvel::core::Session session_;  // the room's run, its own
  FreshStorage storage_;
  SoftwareCanvas canvas_;
  runtime::Renderer renderer_;
  HeadlessHost host_{kWidth, kHeight};
  std::ostringstream sink_;
  runtime::ScriptDriver driver_{host_, sink_};
  drelmoor_script::ScriptCommands commands_{driver_};
};

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path source = DRELMOOR_SOURCE_DIR, build = DRELMOOR_BUILD_DIR;
  std::vector<std::string> rooms;
  for (int i = 1; i < argc; ++i) rooms.push_back(argv[i]);  // a few rooms by name, e.g. room5
  if (rooms.empty()) {
    for (int n = 1; n <= 18; ++n) rooms.push_back("room" + std::to_string(n));
    rooms.push_back("secretroom");
  }
  char pattern[] = "/tmp/drelmoor-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 2;
  const std::filesystem::path storage = pattern;

  BenchLines lines;
  std::vector<double> all;
  int over = 0;
  double worstTweenShare = 0;
  for (const std::string& name : rooms) {
    std::cerr << "room_frames_bench: " << name << '\n';
    RoomFigures f;
    {
      RoomRun run(storage / name, build / "Data");
      f = run.play(scriptLines(source / "tests" / "scripts" / (name + "_walkthrough.script")));
    }
    const double blended = f.copies.blended, raw = f.copies.raw;
    const double worst = *std::max_element(f.settled.begin(), f.settled.end());
    for (double s : f.settled) {
      all.push_back(s / blended);
      over += s / blended > 4;
    }
    std::printf("info %s.settled.worst after \"%s\"\n", name.c_str(), f.worstState.c_str());
    lines.report(name + ".settled.worst.blendedCopies", worst / blended, 4);
    lines.report(name + ".settled.median.blendedCopies", median(f.settled) / blended, 4);
    lines.report(name + ".settled.worst.rawCopies", worst / raw, 4 * blended / raw);
    lines.report(name + ".settled.median.rawCopies", median(f.settled) / raw, 4 * blended / raw);
    if (f.tweenFrames > 0) {
      std::printf("info %s.tween.worst after \"%s\"\n", name.c_str(), f.worstTweenState.c_str());
      lines.report(name + ".tween.worst.blendedCopies", f.worstTween / blended, kFrame60 / blended);
      lines.report(name + ".tween.worst.of60HzFrame", f.worstTween / kFrame60, 1);
      worstTweenShare = std::max(worstTweenShare, f.worstTween / kFrame60);
    }
    if (f.idleFrames > 0) lines.report(name + ".idle.framesDrawn", f.idleDrawn, 0);
    for (const auto& [kind, p] : {std::pair{"cue", f.cue}, std::pair{"marker", f.marker}}) {
      if (p.frames == 0) continue;
      std::printf("info %s.%s.framesDrawn %d of %d\n", name.c_str(), kind, p.drawn, p.frames);
      lines.report(name + "." + kind + ".frame.blendedCopies", p.seconds / blended, 0.2);
      lines.report(name + "." + kind + ".damagedShareOfScreen", p.area, 0.05);
    }
  }
  std::filesystem::remove_all(storage);
  if (rooms.size() > 1) {
    lines.report("rooms.settled.worst.blendedCopies", *std::max_element(all.begin(), all.end()), 4);
    lines.report("rooms.settled.median.blendedCopies", median(all), 4);
    lines.report("rooms.settled.statesOver4BlendedCopies", over, 0);
    std::printf("info rooms.settled.states %zu\n", all.size());
    lines.report("rooms.tween.worst.of60HzFrame", worstTweenShare, 1);
  }
  return lines.failed();
}
