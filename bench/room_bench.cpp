// Building a room of about 100 objects without pictures, and restoring a
// 500-tap replay into a fresh one. Prints both and their ratio; a restore
// should cost at most three builds.
#include <benchmark/benchmark.h>

#include <iostream>
#include <map>

#include "quorvel/core/Session.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/export/ExporterSupport.h"
#include "runtime/MouseEvent.h"
#include "runtime/Runtime.h"
#include "RatioReporter.h"

namespace {

using quorvel::escapes::Room;
using Object = Room::Object;
using Package = std::shared_ptr<quorvel::util::packageFormats::IPackage>;

// Sizes three lists that must match: the hall's switches, its lamps and the closet's lamps.
// BenchRoom pairs switch i with lamp i by index, and playedRecord() wraps its round number with
// the same constant.
constexpr int LAMPS = 24;

// What the three scenes share: image() makes an object and registers it, and each subclass's
// create() calls it in a fixed order, then fills `shared` if the scene has shared sprites.
class BenchDocument : public quorvel::export_::SceneDocument {
 public:
  std::vector<Object> sharedSprites() const override { return shared; }
  std::vector<Object> shared;

 protected:
  BenchDocument(const char* name, Package package) : SceneDocument(name, std::move(package)) {}
  Object image(const std::string& name, bool shown = true, bool tap = true) {
    // The id is the count of objects made so far, so it has to be read before the push_back below.
    // In Hall the background gets 0, the door 1, the switches 2 to 25 and the lamps 26 to 49;
    // reordering the calls renumbers them.
    auto o = quorvel::export_::ExporterSupport::addSpriteFromSWF(this->name(), int(allObjects.size()),
                                                                 packageBacking.get(), *this, name,
                                                                 this->name() + "_" + name, "normal", 10, 20, 0, 0, 1,
                                                                 shown, tap, false);
    allObjects.push_back(o);
    return o;
  }
};

// 50 objects: a background, a door, 24 switches and the 24 lamps they light.
class Hall : public BenchDocument {
 public:
  static std::shared_ptr<Hall> create(Package p) {
    std::shared_ptr<Hall> d(new Hall(std::move(p)));
    d->background = d->image("background", true, false);
    d->door = d->image("door");
    for (int i = 0; i < LAMPS; ++i) d->switches.push_back(d->image("switch" + std::to_string(i)));
    // Lamps start hidden and take no taps, so in this room only their switches change them.
    for (int i = 0; i < LAMPS; ++i) d->lamps.push_back(d->image("lamp" + std::to_string(i), false, false));
    // The list is copied here, so a lamp added later would not be in sharedSprites().
    d->shared = d->lamps;
    return d;
  }
  Object background, door;
  std::vector<Object> switches, lamps;

 private:
  using BenchDocument::BenchDocument;
  Hall(Package p) : BenchDocument("BenchHall", std::move(p)) {}
};

// 30 objects: a background, a back spot, a coin, a box and the same 24 lamps.
class Closet : public BenchDocument {
 public:
  static std::shared_ptr<Closet> create(Package p) {
    std::shared_ptr<Closet> d(new Closet(std::move(p)));
    d->background = d->image("background", true, false);
    d->back = d->image("back");
    d->coin = d->image("coin");
    d->box = d->image("box");
    for (int i = 0; i < LAMPS; ++i) d->lamps.push_back(d->image("lamp" + std::to_string(i), false, false));
    // The shelves are filler with no member of their own: 1 + 3 + 24 + 2 makes the 30 objects.
    for (int i = 0; i < 2; ++i) d->image("shelf" + std::to_string(i), true, false);
    d->shared = d->lamps;
    return d;
  }
  Object background, back, coin, box;
  std::vector<Object> lamps;

 private:
  Closet(Package p) : BenchDocument("BenchCloset", std::move(p)) {}
};

// 20 item pictures.
class Items : public BenchDocument {
 public:
  static std::shared_ptr<Items> create(Package p) {
    std::shared_ptr<Items> d(new Items(std::move(p)));
    for (int i = 0; i < 20; ++i) d->items.push_back(d->image("item" + std::to_string(i)));
    return d;
  }
  std::vector<Object> items;

 private:
  Items(Package p) : BenchDocument("BenchItems", std::move(p)) {}
};

class BenchRoom : public Room {
 public:
  BenchRoom() : Room(nullptr, 3, true) {
    hall = createScene<Hall>();
    closet = createScene<Closet>();
    items = createScene<Items>();
    actionMove(hall->door, closet);
    actionUse(closet->back, actionPopScene());
    for (int i = 0; i < LAMPS; ++i) actionUse(hall->switches[std::size_t(i)], actionToggle({hall->lamps[std::size_t(i)]}));
    // The coin gives the items one by one; the box takes the selected one back.
    std::vector<std::pair<Predicate, Action>> gifts;
    // One pair per item, in item order: with item0 and item1 held, item2's predicate is the first
    // to hold.
    for (const auto& item : items->items) gifts.emplace_back(predicateNotInInventory(item), actionAddItem(item));
    actionUse(closet->coin, actionGateMapping(std::move(gifts)));
    std::vector<std::pair<Predicate, Action>> returns;
    for (const auto& item : items->items) returns.emplace_back(predicateItem(item), Action{});
    actionUse(closet->box, actionGateMapping(std::move(returns)));
    startRoom(hall);
  }
  std::shared_ptr<Hall> hall;
  std::shared_ptr<Closet> closet;
  std::shared_ptr<Items> items;
};

// Sends the mouse-up straight to the object, so neither its position nor anything lying over it
// matters.
void tap(const Object& o) {
  runtime::MouseEvent up(runtime::MouseEvent::MOUSE_UP, true, 0, 0, 0, 0);
  o->dispatchEvent(up);
}

// 500 taps of every kind: switches, scene moves, the back spot, the coin,
// item selections and the box.
Room::Bytes playedRecord() {
  auto room = std::make_shared<BenchRoom>();
  int taps = 0;
  // Each round goes from hall to closet and back, so the next one finds the hall's switches on top
  // again. The count is checked once a round, so the record can end a few taps past 500.
  for (int round = 0; taps < 500; ++round) {
    tap(room->hall->switches[std::size_t(round % LAMPS)]);
    tap(room->hall->door);
    tap(room->closet->coin);
    const auto& held = room->inventory().items();
    // The empty check also keeps the modulo from dividing by zero. In round 7 with 3 items held,
    // index 1 is tapped.
    if (!held.empty()) tap(held[std::size_t(round) % held.size()]);
    tap(room->closet->box);
    tap(room->closet->back);
    // Counts what the room recorded, not the calls to tap(): two leading bytes, then two per tap,
    // so 1002 bytes are 500 taps.
    taps = int(room->replay().size() - 2) / 2;
  }
  return room->replay();
}

// The room is destroyed at the end of each pass with the clock running, so the figure covers
// building and teardown.
void BM_BuildRoom(benchmark::State& state) {
  runtime::Runtime runtime{960, 640};
  for (auto _ : state) {
    auto room = std::make_shared<BenchRoom>();
    benchmark::DoNotOptimize(room.get());
  }
}
BENCHMARK(BM_BuildRoom)->Unit(benchmark::kMicrosecond);

void BM_RestoreReplay(benchmark::State& state) {
  runtime::Runtime runtime{960, 640};
  const Room::Bytes record = playedRecord();
  runtime.advance(5);  // the live play's fades end
  for (auto _ : state) {
    // Only loadFromReplay() is timed; building the fresh room, the check and the teardown run with
    // the clock stopped.
    state.PauseTiming();
    auto room = std::make_shared<BenchRoom>();
    state.ResumeTiming();
    const auto load = room->loadFromReplay(record);
    benchmark::DoNotOptimize(load.stepsPerformed);
    state.PauseTiming();
    // The restored room must give back the same record byte for byte, so a restore that is fast
    // because it drops taps counts as an error.
    if (!load.succeeded() || room->replay() != record) state.SkipWithError("the restore did not reproduce the record");
    room.reset();
    state.ResumeTiming();
  }
  state.counters["taps"] = double(record.size() - 2) / 2;
}
BENCHMARK(BM_RestoreReplay)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Made before any benchmark builds a room, and alive until main returns.
  quorvel::core::Session session;
  auto times = runBenchmarks(argc, argv);
  // Both times are in microseconds because both benchmarks are registered with that unit; the
  // labels below rely on it.
  const double build = times["BM_BuildRoom"], restore = times["BM_RestoreReplay"];
  // A benchmark left out by a command-line filter reads as 0 from the map, and then no ratio is
  // printed. A build of 400 and a restore of 1000 give 2.5. The ratio does not affect the exit
  // code.
  if (build > 0 && restore > 0)
    std::cout << "build " << build << " us, restore of 500 taps " << restore << " us, ratio " << restore / build
              << " (target: at most 3)\n";
  benchmark::Shutdown();
  return 0;
}
