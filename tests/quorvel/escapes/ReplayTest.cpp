// The replay record: round trips at cut points, broken and refused records,
// and the switches a load turns off and back on.
#include <gtest/gtest.h>

#include <sstream>

#include "FixtureRoom.h"
#include "quorvel/escapes/events/GameplayEvent.h"
#include "quorvel/core/Configuration.h"
#include "quorvel/escapes/Skin.h"
#include "quorvel/escapes/SoundLogs.h"
#include "quorvel/util/Transition.h"
#include "runtime/Runtime.h"
#include "runtime/Sound.h"

using fixtures::FixtureRoom;
using fixtures::tap;
using fixtures::tapBack;
using quorvel::escapes::ReplayLoad;
using quorvel::escapes::Room;
using Bytes = Room::Bytes;
using Outcome = ReplayLoad::Outcome;

namespace {

// What a player could see of the room, in one text.
std::string snapshot(FixtureRoom& room) {
  // Two rooms count as equal when these texts match, so a kind of state left out here would go
  // unnoticed by the reload test.
  std::ostringstream out;
  out << "top " << room.sceneStack().topScene()->name() << " of " << room.sceneStack().sceneRecordCount();
  out << " | held";
  for (const auto& item : room.inventory().items()) out << " " << item->name();
  out << " | selected " << (room.inventory().selectedItem() ? room.inventory().selectedItem()->name() : "-");
  out << " | shown";
  // One digit per object of every scene, not just the top one, so a change in a scene out of view
  // counts too.
  for (const auto& scene : room.scenes())
    for (const auto& o : scene->allObjects) out << (o->enabled() ? "1" : "0");
  out << " | found " << room.wasDiamondFound(0) << " | pulls " << room.leverPulls << " | finished "
      << room.finished() << " | back " << room.backButtonShown();
  return out.str();
}

struct ReplayTest : ::testing::Test {
  runtime::Runtime runtime{960, 640};

  std::shared_ptr<FixtureRoom> fresh() {
    auto room = FixtureRoom::create();
    // A room that is not on the display plays no sounds, so the sound tests depend on this.
    runtime.stage().addChild(room);
    return room;
  }
  // One switch is shared by everything that uses Transition, the other belongs to the room. A load
  // has to restore both however it ends.
  void expectSwitchesOn(const Room& room) {
    EXPECT_TRUE(quorvel::util::Transition::enabled());
    EXPECT_FALSE(room.soundsDisabled());
  }
};

TEST_F(ReplayTest, ReloadingAtEveryCutGivesTheSameStateAndBytes) {
  auto played = fresh();
  auto& r = *played;
  Bytes stored;
  // Stands in for the host, which stores the record on each change event.
  auto token = played->addEventListener(Room::ROOM_CHANGED, [&](runtime::Event&) { stored = played->replay(); });
  // Played in this order on one room, each input building on the state left by those before it.
  const std::vector<std::function<void()>> inputs = {
      [&] { tap(r.main->door); },          [&] { tap(r.closeUp->button); }, [&] { tap(r.closeUp->back); },
      [&] { tap(r.main->key); },           [&] { tap(r.main->diamond); },   [&] { tap(r.main->lampSwitch); },
      [&] { tap(r.main->shelfFar); },      [&] { tap(r.main->shelf); },     [&] { tap(r.items->stick); },
      [&] { tap(r.items->hook); },         [&] { tap(r.main->shelf); },     [&] { tap(r.items->note); },
      [&] { tapBack(r); },                 [&] { tap(r.main->lever); },     [&] { tap(r.main->door); },
      [&] { tapBack(r); },                 [&] { tap(r.items->key); },      [&] { tap(r.main->exit); },
  };
  for (std::size_t cut = 0; cut < inputs.size(); ++cut) {
    SCOPED_TRACE(cut);
    inputs[cut]();
    EXPECT_EQ(stored, played->replay()) << "the host holds the whole record after each input";
    // A new room for each cut, because a room that already has inputs refuses a load.
    auto reloaded = fresh();
    const ReplayLoad load = reloaded->loadFromReplay(played->replay());
    EXPECT_TRUE(load.succeeded());
    EXPECT_EQ(load.bytesRead, played->replay().size());
    // The loaded room has recorded the steps itself, so it can be saved again or played on without
    // losing the earlier part.
    EXPECT_EQ(reloaded->replay(), played->replay());
    EXPECT_EQ(snapshot(*reloaded), snapshot(*played));
    expectSwitchesOn(*reloaded);
  }
  EXPECT_TRUE(played->finished());
}

TEST_F(ReplayTest, BrokenAndRefusedRecordsStopWhereTheyFail) {
  struct Case {
    const char* what;
    Bytes record;
    Outcome outcome;
    // Counts completed steps only: in "second click cut" the first click counts and the broken
    // second one does not.
    std::size_t steps;
    Bytes left;  // the room's own record afterwards
    int changes;  // "roomChanged" events
  };
  // As the labels show, a record starts with a version and a format byte, checked in that order.
  // In the steps after them a lone 0 goes back, a lone 1 taps the dialogue, and a click takes two
  // bytes, so a click that ends after its first byte is Truncated. An empty record already fails
  // at the version.
  const Case cases[] = {
      {"empty", {}, Outcome::VersionMismatch, 0, {1, 2}, 0},
      {"other version", {2, 2, 2, 1}, Outcome::VersionMismatch, 0, {1, 2}, 0},
      {"other format", {1, 3, 2, 1}, Outcome::FormatMismatch, 0, {1, 2}, 0},
      {"header cut", {1}, Outcome::FormatMismatch, 0, {1, 2}, 0},
      {"header only", {1, 2}, Outcome::Complete, 0, {1, 2}, 0},
      {"tap and back", {1, 2, 2, 1, 0}, Outcome::Complete, 2, {1, 2, 2, 1, 0}, 2},
      {"click cut", {1, 2, 2}, Outcome::Truncated, 0, {1, 2}, 0},
      {"second click cut", {1, 2, 2, 1, 3}, Outcome::Truncated, 1, {1, 2, 2, 1}, 1},
      {"no such scene", {1, 2, 42, 0, 2, 1}, Outcome::BadStep, 0, {1, 2}, 0},
      {"no such object", {1, 2, 2, 1, 3, 200}, Outcome::BadStep, 1, {1, 2, 2, 1}, 1},
      {"back on the main scene", {1, 2, 0, 2, 1}, Outcome::BadStep, 0, {1, 2}, 0},
      {"dialogue tap with no line waiting", {1, 2, 1}, Outcome::Complete, 1, {1, 2}, 0},
      {"tap on a hidden object", {1, 2, 3, 3}, Outcome::Complete, 1, {1, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto room = fresh();
    int changes = 0;
    auto token = room->addEventListener(Room::ROOM_CHANGED, [&](runtime::Event&) { ++changes; });
    const ReplayLoad load = room->loadFromReplay(c.record);
    EXPECT_EQ(load.outcome, c.outcome);
    EXPECT_EQ(load.stepsPerformed, c.steps);
    // A step without effect counts as performed but is not recorded: "tap on a hidden object" ends
    // with 1 step, a bare header and no change event.
    EXPECT_EQ(room->replay(), c.left);
    EXPECT_EQ(changes, c.changes);
    if (load.refused()) {
      EXPECT_EQ(changes, 0) << "a refusal announces nothing, so the host keeps its record";
    }
    // With fewer than two scenes on the stack there is nothing to go back to, so the button must
    // not show, even after a load that broke off.
    EXPECT_FALSE(room->backButtonShown() && room->sceneStack().sceneRecordCount() < 2);
    expectSwitchesOn(*room);
  }
}

TEST_F(ReplayTest, AnObjectIndexAbove127IsReadAsItsByte) {
  struct Wide : fixtures::Doc<Wide> {
    explicit Wide(std::shared_ptr<quorvel::util::packageFormats::IPackage> p) : fixtures::Doc<Wide>("FixWide", std::move(p)) {}
    void build() {
      // 210 objects, so that index 200 exists; read as a signed byte, 200 would be -56.
      for (int i = 0; i < 210; ++i) image("o" + std::to_string(i));
    }
  };
  Room room(nullptr, 1);
  auto scene = room.createScene<Wide>();
  int tapped = 0;
  room.actionUse(scene->allObjects[200], [&] { ++tapped; });
  room.startRoom(scene);
  EXPECT_TRUE(room.loadFromReplay({1, 2, 2, 200}).succeeded());
  EXPECT_EQ(tapped, 1);
  // The index has to be written back as the same byte, too.
  EXPECT_EQ(room.replay(), (Bytes{1, 2, 2, 200}));
}

TEST_F(ReplayTest, ARoomWithInputsRefusesALoad) {
  auto room = fresh();
  // One recorded input is enough to make the room no longer fresh.
  tap(room->main->lever);
  const Bytes before = room->replay();
  EXPECT_EQ(room->loadFromReplay({1, 2, 2, 1}).outcome, Outcome::NotFresh);
  EXPECT_EQ(room->replay(), before);
  // The refused record would have opened the close-up; a single scene shows that none of its steps
  // ran.
  EXPECT_EQ(room->sceneStack().sceneRecordCount(), 1);
}

TEST_F(ReplayTest, AStepThatThrowsStopsTheLoadWithTheSwitchesBackOn) {
  auto room = fresh();
  // The background is object 0 of the main scene, so the first step of the record throws. The
  // exception has to end inside the load, which reports it as an outcome.
  room->actionUse(room->main->background, [] { throw std::runtime_error("broken script"); });
  const ReplayLoad load = room->loadFromReplay({1, 2, 2, 0, 2, 1});
  EXPECT_EQ(load.outcome, Outcome::StepThrew);
  EXPECT_EQ(load.stepsPerformed, 0u);
  EXPECT_EQ(room->sceneStack().sceneRecordCount(), 1) << "the door tap after it is not performed";
  expectSwitchesOn(*room);
}

TEST_F(ReplayTest, ALoadThatMeetsTheExitStopsThere) {
  auto room = fresh();
  int finished = 0;
  auto token = room->addEventListener(Room::ROOM_FINISHED, [&](runtime::Event&) { ++finished; });
  const ReplayLoad load = room->loadFromReplay({1, 2, 2, 2, 4, 0, 2, 4, 2, 5});
  EXPECT_EQ(load.outcome, Outcome::Finished);
  EXPECT_EQ(load.stepsPerformed, 3u);
  // The header and three steps of two bytes make 2 + 3 * 2 = 8. The fourth step stays unread, and
  // leverPulls remains 0.
  EXPECT_EQ(load.bytesRead, 8u);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(room->leverPulls, 0);
}

// The skin looks at what a load added once, at its end: a close-up pushed
// twice is hooked once, and one popped on the way not at all.
TEST_F(ReplayTest, ALoadIsScannedByTheSkinOnceAtItsEnd) {
  auto played = fresh();
  tap(played->main->door);
  tapBack(*played);
  tap(played->main->door);
  auto room = fresh();
  auto skin = std::make_shared<quorvel::escapes::Skin>();
  int hooked = 0;
  // A hook's path is a dot, the scene's name, a dot and the object's name.
  skin->registerHook("." + room->closeUp->name() + "." + room->closeUp->button->name(),
                     [&](const std::shared_ptr<runtime::DisplayObject>&) { ++hooked; });
  room->setSkin(skin);
  ASSERT_TRUE(room->loadFromReplay(played->replay()).succeeded());
  EXPECT_EQ(hooked, 1);
  // Going back only uncovers the main scene, so nothing is hooked; the next push of the close-up
  // is.
  tapBack(*room);
  EXPECT_EQ(hooked, 1);
  tap(room->main->door);  // after the load, each push is looked at again
  EXPECT_EQ(hooked, 2);
  tapBack(*room);
  // Both rooms share the skin and its counter, so the count starts again for the second room.
  hooked = 0;
  auto other = fresh();
  other->setSkin(skin);
  // Dropping the last two bytes removes the final door tap, so the close-up is opened and closed
  // again within the load.
  const Bytes pushedAndPopped(played->replay().begin(), played->replay().end() - 2);
  ASSERT_TRUE(other->loadFromReplay(pushedAndPopped).succeeded());
  EXPECT_EQ(hooked, 0);
}

TEST_F(ReplayTest, ALoadIsSilentAndLeavesTheBackButtonRight) {
  runtime::Sound sound;
  std::vector<std::string> played;
  sound.setObserver([&](const std::string& id) { played.push_back(id); });
  Room::setSoundLibrary(&sound);
  // Turned on so that the empty history below means something; the taps after the load do fill it.
  quorvel::core::Configuration::get().debugSoundListEnabled = true;
  auto room = fresh();
  room->loadFromReplay({1, 2, 2, 1, 2, 3});
  EXPECT_TRUE(played.empty());
  EXPECT_TRUE(room->soundLogs().history().empty());
  // The load leaves the close-up open, so the button has to be right although the steps ran with
  // the switches off.
  EXPECT_TRUE(room->backButton()->visible());
  tapBack(*room);
  tap(room->main->door);
  EXPECT_EQ(played, (std::vector<std::string>{"Fix_Door", "Fix_Walk"}));
  EXPECT_EQ(room->soundLogs().history().size(), 3u);
}

// The room hears its own, its scene stack's and its inventory's messages
// first (their sounds play), then the listeners hear them.
TEST_F(ReplayTest, TheRoomHearsMessagesBeforeTheirListeners) {
  runtime::Sound sound;
  std::vector<std::string> order;
  // Sounds and heard messages go into one list, which makes their order visible.
  sound.setObserver([&](const std::string& id) { order.push_back("sound " + id); });
  Room::setSoundLibrary(&sound);
  auto room = fresh();
  const auto hear = [&](runtime::Event& e) {
    order.push_back("heard " + static_cast<quorvel::escapes::events::GameplayEvent&>(e).message());
  };
  using quorvel::escapes::events::GameplayEvent;
  runtime::Listener onRoom = room->addEventListener(GameplayEvent::GAMEPLAY_CHANGE, hear);
  runtime::Listener onStack = room->sceneStack().addEventListener(GameplayEvent::GAMEPLAY_CHANGE, hear);
  tap(room->main->door);
  tapBack(*room);
  // Each sound stands directly before the message that caused it, and the pop plays none.
  EXPECT_EQ(order, (std::vector<std::string>{"sound Fix_Door", "heard FixMain.door.used.emptyHanded",
                                             "sound Fix_Walk", "heard SceneStack.push.FixCloseUp",
                                             "heard SceneStack.pop.FixCloseUp"}));
}

TEST_F(ReplayTest, ARoomOffTheDisplayOrWithSoundsOffPlaysNothing) {
  runtime::Sound sound;
  std::vector<std::string> played;
  sound.setObserver([&](const std::string& id) { played.push_back(id); });
  Room::setSoundLibrary(&sound);
  // Not put on the stage yet, so the first door tap has to stay silent. The same tap is then
  // repeated with the room's sounds disabled, and last with the sound group at volume 0.
  auto room = FixtureRoom::create();
  tap(room->main->door);
  runtime.stage().addChild(room);
  room->setSoundsDisabled(true);
  // Returns to the main scene, so that the door can be tapped again.
  tapBack(*room);
  tap(room->main->door);
  EXPECT_TRUE(played.empty());
  room->setSoundsDisabled(false);
  sound.setGroupVolume(quorvel::core::Configuration::get().soundGroup, 0);
  tapBack(*room);
  tap(room->main->door);
  EXPECT_TRUE(played.empty());
}

TEST_F(ReplayTest, AScheduledLoadPerformsItsStepsLater) {
  auto room = fresh();
  EXPECT_EQ(room->loadFromReplay({1, 2, 2, 1, 0}, 100).outcome, Outcome::Scheduled);
  // Only the two header bytes are there: no step has run when the call returns.
  EXPECT_EQ(room->replay().size(), 2u);
  // The steps run as the runtime advances; these 20 frames, a third of a second, are enough for
  // both.
  for (int i = 0; i < 20; ++i) runtime.advance(1.0 / 60);
  EXPECT_EQ(room->replay(), (Bytes{1, 2, 2, 1, 0}));
  EXPECT_EQ(room->sceneStack().sceneRecordCount(), 1);
  // With a scheduled load the switches have to be back on after the last step, long after the call
  // has returned.
  expectSwitchesOn(*room);
}

}  // namespace
