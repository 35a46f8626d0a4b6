// The room runtime: the road of one tap, show and hide, the back button,
// diamonds, finishing and disposing.
#include <gtest/gtest.h>

#include "FixtureRoom.h"
#include "quorvel/core/Configuration.h"
#include "quorvel/escapes/Actor.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/language/Language.h"
#include "quorvel/util/Assert.h"
#include "quorvel/util/Transition.h"
#include "runtime/Runtime.h"

using fixtures::EventLog;
using fixtures::FixtureRoom;
using fixtures::tap;
using fixtures::tapBack;
using quorvel::escapes::Room;
using Lines = std::vector<std::string>;
using Bytes = Room::Bytes;

namespace {

// A document named as a shipped one, for the tip-step tables.
struct Cave : fixtures::Doc<Cave> {
  Object diamond;
  // The document name and the object's name together make the key by which a change finds its tip
  // step, so this name has to be one the tables know.
  explicit Cave(std::shared_ptr<quorvel::util::packageFormats::IPackage> p) : fixtures::Doc<Cave>("Room2Cave", std::move(p)) {}
  void build() { diamond = image("diamond"); }
};

// A document of `count` objects.
struct Wide : fixtures::Doc<Wide> {
  explicit Wide(std::shared_ptr<quorvel::util::packageFormats::IPackage> p) : fixtures::Doc<Wide>("FixWide", std::move(p)) {}
  void build() {
    for (int i = 0; i < count; ++i) image("o" + std::to_string(i));
  }
  // Static because createScene builds the document without passing a count along; it has to be set
  // before the scene is created.
  static inline int count = 0;
};

// A group whose children take their own taps: one wired tile, one not.
struct Board : fixtures::Doc<Board> {
  Object board, wiredTile, looseTile;
  explicit Board(std::shared_ptr<quorvel::util::packageFormats::IPackage> p) : fixtures::Doc<Board>("FixBoard", std::move(p)) {}
  void build() {
    board = quorvel::export_::ExporterSupport::addDummy(name(), 0, *this, "board", true, 0, 0, true);
    // The position in allObjects is the index that a replay records: the board gets 0, the wired
    // tile 1 and the loose tile 2. Pushing in another order would change the bytes the test
    // expects.
    allObjects.push_back(board);
    for (const char* tile : {"wiredTile", "looseTile"}) {
      // The list's current size is passed as the index of the tile about to be added, so it has to
      // be read before the push.
      allObjects.push_back(quorvel::export_::ExporterSupport::addSpriteFromSWF(
          name(), int(allObjects.size()), nullptr, *board, tile, "", "normal", 0, 0, 0, 0, 1, true, true, false));
    }
    wiredTile = allObjects[1];
    looseTile = allObjects[2];
  }
};

struct RoomTest : ::testing::Test {
  // Members are built in this order and destroyed in reverse: the runtime exists before the room
  // and outlives it, and the log starts listening after the room has been created, so messages
  // from its creation don't appear in it.
  runtime::Runtime runtime{960, 640};
  std::shared_ptr<FixtureRoom> room = FixtureRoom::create();
  EventLog log{*room};
};

TEST_F(RoomTest, ATapMessagesRecordsAndAnnouncesBeforeItsAction) {
  tap(room->main->door);
  EXPECT_EQ(log.take(), (Lines{"FixMain.door.used.emptyHanded", "roomChanged 4", "SceneStack.push.FixCloseUp"}));
  // A record starts with two bytes, and a tap on an object adds two more, the last being the
  // object's index. Here 1, 2 is the start and 2, 1 is the tap on the door.
  EXPECT_EQ(room->replay(), (Bytes{1, 2, 2, 1}));
}

TEST_F(RoomTest, AHiddenObjectTakesNoTap) {
  room->changeEnabledState(room->main->door, false, false);
  // Empties the log of whatever the change itself announced, so that what follows can come from
  // the tap alone.
  log.take();
  tap(room->main->door);
  EXPECT_TRUE(log.take().empty());
  // Just the two starting bytes: the tap added nothing.
  EXPECT_EQ(room->replay().size(), 2u);
}

TEST_F(RoomTest, ARefusedTapIsStillMessagedAndRecorded) {
  tap(room->main->exit);  // the exit wants the key
  EXPECT_EQ(log.take(), (Lines{"FixMain.exit.used.emptyHanded", "roomChanged 4"}));
  EXPECT_FALSE(room->finished());
}

TEST_F(RoomTest, AnObjectWithTwoHandlersIsRecordedOncePerTap) {
  tap(room->main->lever);
  EXPECT_EQ(room->leverPulls, 2);
  EXPECT_EQ(log.take(), (Lines{"FixMain.lever.used.emptyHanded", "roomChanged 4", "FixMain.lever.used.emptyHanded",
                               "roomChanged 4"}));
  // Each handler announces its own use, but the lever's index 5 is written once. Two entries would
  // make a replay pull it twice as often as the player did.
  EXPECT_EQ(room->replay(), (Bytes{1, 2, 2, 5}));
}

TEST_F(RoomTest, TheUsedMessageNamesTheSelectedItemBeforeThePredicateUsesItUp) {
  tap(room->main->key);
  // Tapping the key in the inventory selects it; picking it up in the scene wasn't enough.
  tap(room->items->key);
  log.take();
  tap(room->main->exit);
  // The order matters: once the predicate has removed the key from the inventory, the message
  // could no longer name it as the item used.
  EXPECT_EQ(log.take(), (Lines{"FixMain.exit.used.key", "roomChanged 8", "Inventory.remove.key",
                               "room.exit.roomFinished", "roomFinished"}));
}

TEST_F(RoomTest, AFinishedRoomTakesNoMoreInputs) {
  tap(room->main->key);
  tap(room->items->key);
  tap(room->main->exit);
  const Bytes record = room->replay();
  log.take();
  tap(room->main->exit);
  tap(room->main->lever);
  // Finishing a second time by a direct call is silent too, so listeners hear of the end once.
  room->finishRoom();
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(room->replay(), record);
}

TEST_F(RoomTest, ShowingMessagesBeforeTheChangeAndFollowersCopyItSilently) {
  // Starts as true so that the test fails if no message comes. The listener overwrites it at each
  // message, so the value left is the one seen at the last, "FixMain.lamp.show".
  bool shownAtMessage = true;
  auto token = room->addEventListener(quorvel::escapes::events::GameplayEvent::GAMEPLAY_CHANGE,
                                      [&](runtime::Event&) { shownAtMessage = room->main->lamp->enabled(); });
  tap(room->main->lampSwitch);
  EXPECT_FALSE(shownAtMessage);
  EXPECT_TRUE(room->main->lamp->enabled());
  EXPECT_TRUE(room->closeUp->lamp->enabled()) << "the equal-named shared object follows";
  // The lamp in the close-up changed as well, yet there is one show message, from the lamp that
  // was changed directly.
  EXPECT_EQ(log.take(), (Lines{"FixMain.lampSwitch.used.emptyHanded", "roomChanged 4", "FixMain.lamp.show"}));
  room->changeEnabledState(room->main->lamp, true);
  EXPECT_TRUE(log.take().empty()) << "no change, no message";
}

TEST_F(RoomTest, AChangeTicksTheTipStepOfItsKey) {
  quorvel::escapes::Game::setCurrentRoom(2);
  // Takes no room number, so the current room has to be set first for the steps of room 2 to be
  // prepared.
  quorvel::escapes::Game::setCurAnsState();
  auto cave = Cave::create();
  room->changeEnabledState(cave->diamond, false);
  // Hiding the diamond of "Room2Cave" ticks index 5, the sixth step. The change goes through a
  // room that this document was never added to, so the key alone decides.
  EXPECT_EQ(quorvel::escapes::Game::getCurAnswerState()[5], quorvel::escapes::Game::STEP_DONE);
}

TEST_F(RoomTest, TheBackButtonShowsAboveTheMainSceneUnlessDisabled) {
  EXPECT_FALSE(room->backButton()->visible());
  tap(room->main->door);
  EXPECT_FALSE(room->backButton()->visible()) << "off the display no message is handled";

  runtime.stage().addChild(room);
  // The close-up is already above the main scene, so once the room is on the display, enabling the
  // button is enough to show it.
  room->setBackButtonEnabled(true);
  EXPECT_TRUE(room->backButton()->visible());
  // The call returns an action rather than doing the work; the second pair of parentheses runs it.
  room->actionBackButtonState(false)();
  EXPECT_FALSE(room->backButton()->visible());
  room->setBackButtonEnabled(true);
  // The last argument makes this scene disable the back button, and that wins over the enabling
  // just before.
  room->sceneStack().push(room->note, true, nullptr, {}, true);
  EXPECT_FALSE(room->backButton()->visible()) << "the top scene disables it";
}

TEST_F(RoomTest, TheBackButtonRecordsPopsAndAnnounces) {
  runtime.stage().addChild(room);
  tap(room->main->door);
  log.take();
  tapBack(*room);
  EXPECT_EQ(log.take(), (Lines{"SceneStack.pop.FixCloseUp", "roomChanged 5"}));
  // Going back adds the single byte 0, not a pair as a tap on an object does.
  EXPECT_EQ(room->replay(), (Bytes{1, 2, 2, 1, 0}));
  EXPECT_FALSE(room->backButton()->visible());
  tapBack(*room);
  EXPECT_TRUE(log.take().empty()) << "a hidden back button takes no tap";
}

TEST_F(RoomTest, ARedirectRecordsTheOtherObjectsTap) {
  tap(room->main->shelfFar);
  // Both objects announce their use, but the record holds one pair, with the shelf's index 8 and
  // nothing for shelfFar.
  EXPECT_EQ(log.take(), (Lines{"FixMain.shelfFar.used.emptyHanded", "roomChanged 2", "FixMain.shelf.used.emptyHanded",
                               "roomChanged 4", "Inventory.add.stick"}));
  EXPECT_EQ(room->replay(), (Bytes{1, 2, 2, 8}));
}

TEST_F(RoomTest, AGroupTakesTheTapsOfItsUnwiredParts) {
  // Hides the fixture's room of the same name: this test needs a room that holds nothing but the
  // board.
  Room room(nullptr, 1);
  auto board = room.createScene<Board>();
  int boardTaps = 0, tileTaps = 0;
  room.actionUse(board->board, [&] { ++boardTaps; });
  room.actionUse(board->wiredTile, [&] { ++tileTaps; });
  room.startRoom(board);
  // The loose tile has no handler, so its tap goes up to the board and is recorded with the
  // board's index 0, not the tile's 2.
  tap(board->looseTile);
  EXPECT_EQ(boardTaps, 1);
  EXPECT_EQ(room.replay(), (Bytes{1, 2, 2, 0})) << "recorded as the board's tap";
  tap(board->wiredTile);
  EXPECT_EQ(tileTaps, 1);
  EXPECT_EQ(boardTaps, 1) << "a part with a handler keeps its tap";
  EXPECT_EQ(room.replay(), (Bytes{1, 2, 2, 0, 2, 1}));
}

TEST_F(RoomTest, DiamondsAreFoundOnce) {
  tap(room->main->diamond);
  EXPECT_EQ(log.take(), (Lines{"FixMain.diamond.used.emptyHanded", "roomChanged 4", "FixMain.diamond.hide", "found 0 at"}));
  EXPECT_TRUE(room->wasDiamondFound(0));
  // The diamond is known as found by now, so running the action again neither announces nor hides
  // anything.
  room->actionDiamondFound(0, nullptr)();
  EXPECT_TRUE(log.take().empty());
  // Without an object there is nothing to hide and no place to report, so the message ends after
  // the number.
  room->actionDiamondFound(3, nullptr)();
  EXPECT_EQ(log.take(), (Lines{"found 3"}));
}

TEST_F(RoomTest, ADiamondFoundBeforeIsHiddenSilently) {
  room->markDiamondAsFound(0);
  EXPECT_FALSE(room->main->diamond->enabled());
  // Sounds are switched off just while the diamond is being hidden; leaving them off would silence
  // the rest of the room.
  EXPECT_FALSE(room->soundsDisabled());
  EXPECT_EQ(log.take(), (Lines{"FixMain.diamond.hide"})) << "the message comes, but sounds are off for it";
  room->actionDiamondFound(0, room->main->diamond)();
  EXPECT_TRUE(log.take().empty());
}

TEST_F(RoomTest, StartingChecksThatObjectIndexesFitInAByte) {
  // The two sides of the limit: 255 objects, with indexes 0 to 254, may start, while 256 are
  // refused.
  for (int count : {255, 256}) {
    SCOPED_TRACE(count);
    // Has to come before createScene, which builds the document from this count.
    Wide::count = count;
    Room wide(nullptr, 1);
    auto scene = wide.createScene<Wide>();
    if (count < 256) {
      EXPECT_NO_THROW(wide.startRoom(scene));
      EXPECT_EQ(wide.sceneStack().sceneRecordCount(), 1);
    } else {
      EXPECT_THROW(wide.startRoom(scene), quorvel::util::AssertionError);
    }
  }
}

TEST_F(RoomTest, TheMainSceneSettlesFromTheIntroZoom) {
  EXPECT_EQ(room->sceneStack().topScene(), room->main);
  // No frame has been advanced: without expensive animation the intro reaches its end values
  // during creation.
  EXPECT_EQ(room->main->x(), 0);
  EXPECT_EQ(room->main->scaleX(), 1);
  EXPECT_EQ(room->main->alpha(), 1);
}

TEST_F(RoomTest, WithExpensiveAnimationTheIntroStartsEnlargedAboutTheCentre) {
  quorvel::core::Configuration::get().expensiveAnimation = true;
  // The fixture's room was built before the setting changed, so a second room is needed to see the
  // animated intro.
  auto animated = FixtureRoom::create();
  // The middle of an 860 by 540 scene is (430, 270). At scale 1.5 it stays in place when the scene
  // moves by 430 * (1 - 1.5) = -215 and 270 * (1 - 1.5) = -135.
  EXPECT_EQ(animated->main->x(), -215);
  EXPECT_EQ(animated->main->y(), -135);
  EXPECT_EQ(animated->main->scaleX(), 1.5);
  EXPECT_EQ(animated->main->alpha(), 0);
  // 150 frames of 1/60 s are 2.5 seconds, enough for the intro to end.
  for (int i = 0; i < 150; ++i) runtime.advance(1.0 / 60);
  EXPECT_EQ(animated->main->x(), 0);
  EXPECT_EQ(animated->main->scaleY(), 1);
  EXPECT_EQ(animated->main->alpha(), 1);
}

TEST_F(RoomTest, TheChildOrderLeavesTheActorAndTheLogOnTop) {
  const char* names[] = {"#sceneStack", "#back", "#inventory", "LevelNumberView", "#actor"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(room->getChildAt(i)->name(), names[i]);
  // The sixth child is the log; its place above the actor follows from the five names checked
  // before it.
  EXPECT_EQ(room->numChildren(), 6);
  EXPECT_FALSE(room->actor()->visible());
}

TEST_F(RoomTest, DisposingDropsEverythingAndLoadsNothing) {
  tap(room->main->key);  // its blink waits on a timer, the key fades out
  room->dispose();
  EXPECT_FALSE(runtime.tweener().isTweening(room->main->key));
  EXPECT_TRUE(room->wasDisposed());
  EXPECT_EQ(room->numChildren(), 0);
  EXPECT_TRUE(room->scenes().empty());
  // One second in which a timer or fade that survived the disposal would show itself.
  for (int i = 0; i < 60; ++i) runtime.advance(1.0 / 60);
  EXPECT_EQ(room->items->key->alpha(), 0) << "the blink was cancelled";
  EXPECT_FALSE(runtime.tweener().isTweening(room->main->key)) << "the fade ended with the room";
  EXPECT_EQ(room->loadFromReplay({1, 2, 2, 1}).outcome, quorvel::escapes::ReplayLoad::Outcome::Disposed);
}

TEST_F(RoomTest, ADisposeFromTheRoomsOwnTapWaitsForTheNextTurn) {
  // The handler disposes the room while the room is still handling the tap, so tearing it down at
  // once would pull the scenes away from under the running call.
  room->actionUse(room->main->background, [this] { room->dispose(); });
  // The background has to be enabled to take the tap at all.
  room->main->background->setEnabled(true);
  tap(room->main->background);
  EXPECT_FALSE(room->wasDisposed());
  runtime.advance(1.0 / 60);
  EXPECT_TRUE(room->wasDisposed());
}

TEST_F(RoomTest, LinesOfAKeyFollowTheNumbering) {
  auto& language = quorvel::language::Language::shared();
  language.addLanguage("Fixture", "plain: a\nplain_1: b\nnumbered_1: c\nnumbered_2: d\nnumbered_4: e\n");
  language.setActiveLanguage("Fixture");
  // An exact key wins: its numbered lines are not looked at, although "plain_1" exists.
  EXPECT_EQ(Room::linesStartingWith("plain"), (Lines{"plain"}));
  // Counting starts at 1 and stops at the first gap; "numbered_3" is missing, so "numbered_4" is
  // never reached.
  EXPECT_EQ(Room::linesStartingWith("numbered"), (Lines{"numbered_1", "numbered_2"}));
  EXPECT_TRUE(Room::linesStartingWith("missing").empty());
}

}  // namespace
