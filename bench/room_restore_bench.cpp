// Restoring a 500-tap record into a fresh room, in each of the real rooms,
// against building that room from its loaded package, in one run:
//   - the build is what the game does for a level once its package is in
//     memory: the room script, its number, level display and skin;
//   - the record is the room's walkthrough (tests/scripts/room*_walkthrough.script
//     and the secret room's) up to its exit, then taps chosen at random
//     (seeded) among what a player could tap, the exit left alone, until
//     there are 500;
//   - the restore performs it into a fresh room on the stage, as a saved
//     game is continued, and must give back the same record.
// Target: a restore costs at most 3 builds. Prints one line per figure
// (BenchLines.h) and fails when one is missed.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BenchLines.h"
#include "FreshStorage.h"
#include "FullScreenCopy.h"
#include "ScriptCommands.h"
#include "quorvel/core/Session.h"
#include "quorvel/escapes/Actor.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Files.h"
#include "runtime/HeadlessHost.h"
#include "runtime/Stage.h"

namespace {

using quorvel::escapes::Room;
using runtime::HeadlessHost;
constexpr int kWidth = 960, kHeight = 640;
constexpr std::size_t kTaps = 500;
constexpr int kRounds = 15;

double median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// The entries of a record: a back or dialogue tap takes one byte, an object two.
std::size_t entries(const Room::Bytes& record) {
  std::size_t n = 0;
  for (std::size_t at = 2; at < record.size(); ++n) at += record[at] < 2 ? 1 : 2;
  return n;
}

class RoomRestore {
 public:
  explicit RoomRestore(int level) : level_(level) {}

  // A room of the level as the game builds it; the first build waits for
  // the package to be read, later ones find it in memory.
  std::shared_ptr<Room> build() {
    std::shared_ptr<Room> room;
    quorvel::game::GameMain::createRoom(level_, [&room](const std::shared_ptr<Room>& built) { room = built; });
    for (int turn = 0; !room && turn < 600; ++turn) host_.wait(HeadlessHost::FRAME);
    return room;
  }

  // A fresh room on the stage, as level selection shows it.
  std::shared_ptr<Room> shown() {
    auto room = build();
    if (room) host_.stage().addChild(room);
    return room;
  }

  void drop(std::shared_ptr<Room>& room) {
    if (!room) return;
    if (room->parent()) room->parent()->removeChild(room);
    room->dispose();
    room.reset();
    host_.wait(HeadlessHost::FRAME);
  }

  // The walkthrough's taps up to the exit, then random ones up to 500.
  Room::Bytes record(const std::filesystem::path& walkthrough) {
    auto room = shown();
    if (!room) return {};
    std::ifstream in(walkthrough);
    for (std::string line; std::getline(in, line) && !room->finished();) {
      std::istringstream words(line);
      std::string command, argument;
      words >> command >> argument;
      if (command == "wait") host_.wait(std::atof(argument.c_str()));
      else if (command == "tap" || command == "item" || command == "back" || command == "actor")
        if (auto* target = find(*room, command, argument)) tap(room, *target);
    }
    std::mt19937 random{unsigned(level_)};
    for (int tries = 0; entries(room->replay()) < kTaps && tries < 20000; ++tries) {
      const auto targets = tappable(*room);
      if (targets.empty()) break;
      tap(room, *targets[random() % targets.size()]);
    }
    Room::Bytes bytes = room->replay();
    drop(room);
    return bytes;
  }

  HeadlessHost& host() { return host_; }

 private:
  runtime::DisplayObject* find(Room& room, const std::string& command, const std::string& argument) {
    if (command == "back") return room.backButtonShown() ? room.backButton().get() : nullptr;
    if (command == "actor") return room.actor() && room.actor()->shownOnStage() ? room.actor()->background().get() : nullptr;
    if (command == "item") {
      for (const auto& item : room.inventory().items())
        if (item->name() == argument) return item.get();
      return nullptr;
    }
    const auto dot = argument.find('.');
    for (const auto& scene : room.scenes()) {
      if (scene->name() != argument.substr(0, dot)) continue;
      for (const auto& object : scene->allObjects)
        if (object->name() == argument.substr(dot + 1) && object->enabled() && object->shownOnStage()) return object.get();
    }
    return nullptr;
  }

  // What a player could tap now: the scenes' shown objects, the held
  // items, the back button and the dialogue; none that finished the room.
  std::vector<runtime::DisplayObject*> tappable(Room& room) {
    std::vector<runtime::DisplayObject*> out;
    for (const auto& scene : room.scenes())
      for (const auto& object : scene->allObjects)
        if (object->enabled() && object->shownOnStage() && !exits_.contains(object->name())) out.push_back(object.get());
    for (const auto& item : room.inventory().items()) out.push_back(item.get());
    // The way back counts for as many as the rest, as a player leaves a close-up.
    if (room.backButtonShown()) out.insert(out.end(), std::max<std::size_t>(out.size(), 1), room.backButton().get());
    if (room.actor() && room.actor()->shownOnStage()) out.push_back(room.actor()->background().get());
    return out;
  }

  // A tap, then the frames until what it started is done. A tap that
  // finishes the room is taken back: the room is built again from the
  // record before it, and that object is left alone from then on.
  void tap(std::shared_ptr<Room>& room, runtime::DisplayObject& target) {
    const Room::Bytes before = room->replay();
    const std::string name = target.name();
    host_.runtime().deliverMouseUp(target);
    host_.wait(0.5);
    for (int frame = 0; host_.runtime().tweener().size() > 0 && frame < 600; ++frame) host_.wait(HeadlessHost::FRAME);
    if (!room->finished()) return;
    exits_.insert(name);
    drop(room);
    room = shown();
    if (room) room->loadFromReplay(before);
  }

  int level_;
  HeadlessHost host_{kWidth, kHeight};
  std::set<std::string> exits_;
};

struct Figures {
  double build = 0, restore = 0;
  std::size_t taps = 0;
  bool reproduced = false;
};

Figures measure(int level, const std::filesystem::path& walkthrough) {
  RoomRestore run(level);
  Figures f;
  const Room::Bytes record = run.record(walkthrough);
  f.taps = entries(record);
  std::vector<double> builds, restores;
  f.reproduced = !record.empty();
  for (int round = 0; round < kRounds; ++round) {
    const double start = ThreadClock::now();
    auto room = run.build();
    builds.push_back(secondsSince(start));
    run.drop(room);
  }
  for (int round = 0; round < kRounds && f.reproduced; ++round) {
    auto room = run.shown();
    const double start = ThreadClock::now();
    const auto load = room->loadFromReplay(record);
    restores.push_back(secondsSince(start));
    f.reproduced = load.succeeded() && room->replay() == record;
    run.drop(room);
  }
  f.build = median(builds);
  f.restore = restores.empty() ? 0 : median(restores);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path source = DRELMOOR_SOURCE_DIR, build = DRELMOOR_BUILD_DIR;
  std::vector<std::pair<std::string, int>> rooms;
  for (int n = 1; n <= 18; ++n) rooms.emplace_back("room" + std::to_string(n), n);
  rooms.emplace_back("secretroom", quorvel::game::GameMain::SPECIAL_ROOM);
  if (argc > 1)  // a few rooms by name, e.g. room5
    std::erase_if(rooms, [&](const auto& room) { return std::find(argv + 1, argv + argc, room.first) == argv + argc; });
  char pattern[] = "/tmp/drelmoor-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 2;
  BenchLines lines;
  {
    quorvel::core::Session session;
    FreshStorage storage(pattern);
    drelmoor_script::ScriptCommands::startGame((build / "Data").string(), kWidth, kHeight);
    double worst = 0;
    for (const auto& [name, level] : rooms) {
      std::cerr << "room_restore_bench: " << name << '\n';
      const Figures f = measure(level, source / "tests" / "scripts" / (name + "_walkthrough.script"));
      std::printf("info %s.restore %zu taps in %.3f ms, build %.3f ms\n", name.c_str(), f.taps, f.restore * 1e3,
                  f.build * 1e3);
      lines.report(name + ".restore.tapsRecorded", double(kTaps) / double(std::max<std::size_t>(f.taps, 1)), 1);
      lines.report(name + ".restore.reproducesRecord", f.reproduced ? 0 : 1, 0);
      lines.report(name + ".restore500Taps.builds", f.restore / f.build, 3);
      worst = std::max(worst, f.restore / f.build);
    }
    if (rooms.size() > 1) lines.report("rooms.restore500Taps.worst.builds", worst, 3);
  }
  std::filesystem::remove_all(pattern);
  return lines.failed();
}
