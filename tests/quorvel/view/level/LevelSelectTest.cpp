/*
 * Drives level selection from the tap on a tile to the running room and to what follows its exit.
 * A launch fades a black cover in, builds the room behind it, shows the room alone and fades the
 * cover out; a second launch during the fade-in is refused. While a room is played, its events
 * write replays, diamonds and finished levels to ProgressStore, and its exit leads to the next
 * level or to the finish screen. Further tests cover the prompt for a saved replay, the sliding
 * pages and one run that starts from Main.
 */
#include "quorvel/view/level/LevelSelect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "../support/MenuFixture.h"
#include "quorvel/Main.h"
#include "quorvel/scenes/CoverScreen.h"
#include "quorvel/scenes/FinishScreen.h"
#include "quorvel/scenes/LevelButtonView.h"
#include "quorvel/scenes/LevelSelectScreen.h"
#include "quorvel/scenes/LoadSaveScreen.h"
#include "quorvel/view/level/LevelButton.h"
#include "runtime/MouseEvent.h"

namespace quorvel::view::level {
namespace {

using testing::FixtureRoom;
using Bytes = LevelSelect::Bytes;

constexpr double kLaunch = 0.3;  // the black cover's fade-in and a frame

class LevelSelectTest : public testing::MenuFixture {
 protected:
  // A level selection on the given page, above the first cover.
  std::shared_ptr<LevelSelect> openLevelSelect(int page = -1) {
    // Reuses a context that already exists, so one test can open several level selections in it.
    if (!context) start();
    auto select = std::make_shared<LevelSelect>(*context, page);
    select->addView(select);
    return select;
  }
  // Launches a level from a controller whose view is shown, as a level tap does.
  void launch(int level, std::optional<Bytes> replay = std::nullopt) {
    auto select = openLevelSelect();
    LevelSelect::showRoom(select, level, std::move(replay));
    // Waits for the fade-in alone, so the cover is still fading out when this returns. A failed
    // ASSERT below ends this helper but not the test that called it.
    wait(kLaunch);
    ASSERT_TRUE(room()) << "level " << level;
  }
  void tapLevel(const LevelSelect& select, int level) {
    // Searches by the level a tile holds at the moment, so the page with that level must be open.
    // The return after a hit keeps FAIL() from being reached.
    for (const auto& button : select.buttons())
      if (button->level() == level) return tap(button->view());
    FAIL() << "no button of level " << level;
  }
  std::vector<Object> overlays() const { return context->overlayLayer()->children(); }
};

TEST_F(LevelSelectTest, ALaunchFadesTheCoverInBuildsTheRoomShowsItAloneAndFadesOut) {
  auto select = openLevelSelect();
  LevelSelect::showRoom(select, 3);
  ASSERT_EQ(overlays().size(), 1u);
  EXPECT_EQ(overlays()[0]->alpha(), 0);
  EXPECT_FALSE(room());
  // 0.1 lies inside the fade-in, so the cover is partly visible and no room may exist yet. The 0.2
  // that follows makes 0.3 in total, which is past the fade.
  wait(0.1);
  EXPECT_GT(overlays()[0]->alpha(), 0);
  EXPECT_FALSE(room());
  wait(0.2);
  ASSERT_TRUE(room());
  EXPECT_EQ(room()->roomNumber(), 3);
  EXPECT_EQ(shown(), std::vector<std::string>{"#room"});
  EXPECT_EQ(ProgressStore::lastPlayedLevel(), 3);
  EXPECT_EQ(callsOf("zub_startLevel 3"), 1);
  EXPECT_EQ(overlays().size(), 1u) << "the cover fades out first";
  wait(0.3);
  EXPECT_TRUE(overlays().empty());
}

TEST_F(LevelSelectTest, ASecondLaunchDuringTheFadeIsRefused) {
  auto select = openLevelSelect();
  tapLevel(*select, 1);
  wait(0.1);
  // Two ways in are tried during the fade, a second tap on the same tile and a direct call for
  // another level. Neither may leave a trace, so the SDK hears of level 1 once and of level 2 not
  // at all.
  tapLevel(*select, 1);
  LevelSelect::showRoom(select, 2);
  wait(kLaunch);
  ASSERT_TRUE(room());
  EXPECT_EQ(room()->roomNumber(), 1);
  EXPECT_EQ(callsOf("zub_startLevel 1"), 1);
  EXPECT_EQ(callsOf("zub_startLevel 2"), 0);
  wait(1);
  // Holding the pointer keeps the old room alive after it is replaced, so it can still be asked
  // whether it was disposed.
  const auto old = room();
  LevelSelect::showRoom(select, 1);  // the next launch works again
  wait(kLaunch);
  EXPECT_NE(room(), old);
  EXPECT_TRUE(old->wasDisposed());
}

// Throws from the constructor body, after the Room base is complete, so the launch meets an
// exception in the middle of building and the base part is destroyed again.
class ThrowingRoom : public escapes::Room {
 public:
  ThrowingRoom(Package package, int seed) : Room(std::move(package), seed) { throw std::runtime_error("broken room"); }
};

TEST_F(LevelSelectTest, ARoomThatCannotBeBuiltLiftsTheCoverAndLeavesLevelSelection) {
  game::Rooms::standIn({4, "Room4", "Rooms/Room4.zip", &game::RoomEntry::buildWith<ThrowingRoom>, nullptr});
  auto select = openLevelSelect();
  ::testing::internal::CaptureStderr();
  LevelSelect::showRoom(select, 4);
  wait(kLaunch);
  const std::string traces = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(traces.find("broken room"), std::string::npos) << traces;
  EXPECT_NE(traces.find("room of level 4 not shown"), std::string::npos) << traces;
  EXPECT_FALSE(room());
  // The failed launch has to clear this state too, or the launch of level 5 further down would be
  // refused.
  EXPECT_FALSE(LevelSelect::launching());
  EXPECT_EQ(top<scenes::LevelSelectScreen>(), select->screen());
  wait(0.3);
  EXPECT_TRUE(overlays().empty());
  LevelSelect::showRoom(select, 5);
  wait(kLaunch);
  EXPECT_TRUE(room());
}

TEST_F(LevelSelectTest, EveryChangeStoresTheReplayAndADiamondIsRecorded) {
  launch(2);
  tap(room()->main->safe);
  // A fresh room holds {1, 2}, as the reset test shows, so the last two bytes come from the tap on
  // the safe.
  EXPECT_EQ(ProgressStore::getSavedReplay(2), (Bytes{1, 2, 2, 3}));
  EXPECT_TRUE(ProgressStore::wasDiamondFound(0));
}

TEST_F(LevelSelectTest, DiamondsFoundBeforeAreMarkedInTheNewRoom) {
  // Diamond 0 is the one behind the safe of the fixture's room. With it already in the store, a
  // fresh room must come up with the safe disabled, so that it can't be taken twice.
  ProgressStore::markDiamondFound(0);
  launch(2);
  EXPECT_TRUE(room()->wasDiamondFound(0));
  EXPECT_FALSE(room()->main->safe->enabled());
}

// What follows a finished room.
struct FinishCase {
  int level;
  int next;  // the room launched next, 0 for none
  // Read when next is 0: true expects the finish screen on top, false would expect level
  // selection.
  bool finishScreen;
};

// GoogleTest finds this function by its name and uses it to describe a case: {5, 6, false} reads
// "level 5, then level 6".
void PrintTo(const FinishCase& c, std::ostream* out) {
  *out << "level " << c.level << (c.finishScreen ? ", then the finish screen" : "");
  if (c.next) *out << ", then level " << c.next;
}

// WithParamInterface adds just the parameter, because the fixture already brings the GoogleTest
// base class with it.
class FinishFlowTest : public LevelSelectTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishFlowTest, TheStoreTheSdkAndTheNextScreen) {
  const FinishCase c = GetParam();
  ProgressStore::setHasRated(true);  // no rating prompt among the screens
  ProgressStore::markLevelAvailable(c.level);
  launch(c.level);
  // The safe comes before the key so that a replay is stored and its removal at the exit can be
  // seen.
  tap(room()->main->safe);
  ASSERT_TRUE(ProgressStore::getSavedReplay(c.level));
  // Drops the calls made by the launch, so the exact list below covers the exit alone, in order:
  // the flag is asked, the advert shown, the finish reported.
  sdkCalls.clear();
  tap(room()->main->key);

  EXPECT_FALSE(ProgressStore::getSavedReplay(c.level));
  EXPECT_TRUE(ProgressStore::isLevelFinished(c.level));
  // Holds for the cases without a next room as well: finishing 18 makes 19 available, and 666
  // makes 667 available.
  EXPECT_TRUE(ProgressStore::isLevelAvailable(c.level + 1));
  const std::string level = std::to_string(c.level);
  // The bridge does not pass the level on to the advert.
  EXPECT_EQ(sdkCalls, (std::vector<std::string>{"zub_getIntersFlag -", "zub_showInters -", "zub_finishLevel " + level}));
  if (c.next) {
    // The tap on the key has already begun the next launch, whose fade-in still has to run before
    // the room changes.
    EXPECT_TRUE(LevelSelect::launching());
    wait(kLaunch);
    ASSERT_TRUE(room());
    EXPECT_EQ(room()->roomNumber(), c.next);
    EXPECT_EQ(callsOf("zub_startLevel " + std::to_string(c.next)), 1);
    EXPECT_EQ(shown(), std::vector<std::string>{"#room"});
  } else {
    EXPECT_FALSE(LevelSelect::launching());
    const auto names = shown();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "#room") << "the finished room stays below";
    EXPECT_EQ(names[1], "CoverScreen");
    EXPECT_EQ(names[2], c.finishScreen ? "FinishScreen" : "LevelSelectScreen");
  }
}

// 17 is the highest level here that leads on to another room, while 18 and 666 stop at the finish
// screen. The level number becomes part of the test name, so it must not appear twice.
INSTANTIATE_TEST_SUITE_P(Levels, FinishFlowTest,
                         ::testing::Values(FinishCase{5, 6, false}, FinishCase{17, 18, false},
                                           FinishCase{18, 0, true}, FinishCase{666, 0, true}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

TEST_F(LevelSelectTest, WithoutTheInterstitialFlagNoAdvertIsShown) {
  auto& sdk = com::zub::sdk::extension::ZubSDKInterface::getInstance();
  // Casting to a reference makes a context of another type throw std::bad_cast, which fails the
  // test at this point instead of letting it run on with unpatched answers.
  dynamic_cast<com::zub::sdk::extension::SimulatedZubSDK&>(sdk.context())
      .patchAnswers({{"flags", {{"zub_getIntersFlag", 0}}}});
  launch(18);
  sdkCalls.clear();
  tap(room()->main->key);
  // The flag is still asked for; its 0 removes the advert call alone, and the finish is reported
  // as usual.
  EXPECT_EQ(sdkCalls, (std::vector<std::string>{"zub_getIntersFlag -", "zub_finishLevel 18"}));
}

TEST_F(LevelSelectTest, TheSecretRoomIsMarkedStarted) {
  launch(666);
  // The launch is enough to set this mark; the room does not have to be finished.
  EXPECT_TRUE(ProgressStore::isSecretRoomStarted());
  EXPECT_EQ(callsOf("zub_startLevel 666"), 1);
}

TEST_F(LevelSelectTest, AFinishedRoomsSecondExitOrLateChangeDoesNothing) {
  launch(5);
  const auto finished = room();
  tap(finished->main->key);
  // Sent by hand while the launch of room 6 is running and the old room still exists. A handler
  // that still acted would report a second finish or store the deleted replay again.
  finished->dispatchEvent(runtime::Event(escapes::Room::ROOM_FINISHED));
  finished->dispatchEvent(runtime::Event(escapes::Room::ROOM_CHANGED));
  EXPECT_FALSE(ProgressStore::getSavedReplay(5));
  EXPECT_EQ(callsOf("zub_finishLevel 5"), 1);
  wait(kLaunch);
  EXPECT_EQ(room()->roomNumber(), 6);
  EXPECT_EQ(callsOf("zub_startLevel 6"), 1);
  EXPECT_TRUE(finished->wasDisposed());
}

TEST_F(LevelSelectTest, LevelNineteenGoesBackToLevelSelectionAboveANewCover) {
  auto select = openLevelSelect();
  LevelSelect::showRoom(select, 19);
  // Level 19 begins no launch: the new cover and level selection are there at once, so nothing is
  // waited for. Counting from the end of the list leaves open what lies below them.
  EXPECT_FALSE(LevelSelect::launching());
  const auto names = shown();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], "CoverScreen");
  EXPECT_EQ(names.back(), "LevelSelectScreen");
}

// --- Load or reset --------------------------------------------------------------

class LoadOrResetTest : public LevelSelectTest {
 protected:
  void SetUp() override {
    // The replay must be stored before the tap, since it is the saved record that makes the tap
    // open the prompt instead of launching the level.
    ProgressStore::saveReplay(1, stored);
    select = openLevelSelect(1);
    tapLevel(*select, 1);
    prompt = top<scenes::LoadSaveScreen>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use prompt
    // without checking it.
    ASSERT_TRUE(prompt);
  }
  const Bytes stored{1, 2, 2, 3};
  std::shared_ptr<LevelSelect> select;
  std::shared_ptr<scenes::LoadSaveScreen> prompt;
};

TEST_F(LoadOrResetTest, LoadClosesThePromptThenRebuildsTheRoomFromTheReplay) {
  tap(prompt->loadButton);
  EXPECT_FALSE(top<scenes::LoadSaveScreen>());
  EXPECT_TRUE(LevelSelect::launching());
  wait(kLaunch);
  ASSERT_TRUE(room());
  EXPECT_EQ(room()->replay(), stored);
  // The disabled safe shows that the stored steps were carried out in the new room and not merely
  // kept as bytes.
  EXPECT_FALSE(room()->main->safe->enabled());
  EXPECT_EQ(ProgressStore::getSavedReplay(1), stored);
}

TEST_F(LoadOrResetTest, ResetDeletesTheRecordAndStartsAfresh) {
  tap(prompt->resetButton);
  EXPECT_FALSE(top<scenes::LoadSaveScreen>());
  EXPECT_FALSE(ProgressStore::getSavedReplay(1));
  wait(kLaunch);
  ASSERT_TRUE(room());
  // Back to the two bytes of a fresh room, with the safe open to taps again, so nothing of the
  // stored four was replayed.
  EXPECT_EQ(room()->replay(), (Bytes{1, 2}));
  EXPECT_TRUE(room()->main->safe->enabled());
}

TEST_F(LoadOrResetTest, BackKeepsTheRecordAndThePromptOpensAgain) {
  tap(prompt->backButton);
  EXPECT_FALSE(top<scenes::LoadSaveScreen>());
  EXPECT_EQ(ProgressStore::getSavedReplay(1), stored);
  EXPECT_FALSE(LevelSelect::launching());
  tapLevel(*select, 1);
  EXPECT_TRUE(top<scenes::LoadSaveScreen>());
}

// --- Pages ----------------------------------------------------------------------

TEST_F(LevelSelectTest, PagesGiveLevelsAndStatesFromTheStore) {
  ProgressStore::markLevelAvailable(4);
  ProgressStore::markLevelFinished(4);
  ProgressStore::markLevelAvailable(5);
  // Pages count from 1 and hold three levels, so page 2 begins at (2 - 1) * 3 + 1 = 4 and page 7
  // at 19.
  auto select = openLevelSelect(2);
  std::vector<std::pair<int, std::string>> buttons;
  for (const auto& b : select->buttons()) buttons.emplace_back(b->level(), b->state());
  // Level 4 was marked available and then finished, and finished wins. Level 6 was never marked,
  // which makes it disabled.
  EXPECT_EQ(buttons, (std::vector<std::pair<int, std::string>>{{4, "finished"}, {5, "available"}, {6, "disabled"}}));
  EXPECT_EQ(select->buttons()[0]->view()->x(), 102);
  EXPECT_EQ(select->buttons()[2]->view()->x(), 728);
}

TEST_F(LevelSelectTest, TheLastPageHoldsOnlyTheSecretRoomsButtonAtTheCentre) {
  auto select = openLevelSelect(7);
  EXPECT_EQ(select->buttons()[0]->level(), 19);
  // Halfway between the outer tiles of a full page: (102 + 728) / 2 = 415.
  EXPECT_EQ(select->buttons()[0]->view()->x(), 415);
  EXPECT_TRUE(select->buttons()[0]->view()->visible());
  EXPECT_FALSE(select->buttons()[1]->view()->visible());
  EXPECT_FALSE(select->buttons()[2]->view()->visible());
  tap(select->screen()->rightButton);
  // Gives a slide time to run if the arrow had wrongly started one, so the page is checked after
  // things have settled.
  wait(1);
  EXPECT_EQ(select->page(), 7);
}

TEST_F(LevelSelectTest, ArrowsSlideThePageAndWaitForTheSlide) {
  auto select = openLevelSelect(1);
  tap(select->screen()->leftButton);
  // The first page has nothing to its left. The refused tap starts no slide either, which is why
  // the right arrow works straight away.
  EXPECT_EQ(select->page(), 1);
  tap(select->screen()->rightButton);
  tap(select->screen()->rightButton);  // refused while the buttons slide out
  // Page and level numbers change with the tap itself, whereas positions and states are checked
  // after the slide.
  EXPECT_EQ(select->page(), 2);
  EXPECT_EQ(select->buttons()[0]->level(), 4);
  wait(1);
  EXPECT_EQ(select->buttons()[0]->view()->x(), 102);
  EXPECT_EQ(select->buttons()[0]->state(), "disabled");
  // Five taps lead from page 2 to page 7. The wait belongs inside the loop, because a tap during a
  // slide is refused.
  for (int page = 3; page <= 7; ++page) {
    tap(select->screen()->rightButton);
    wait(1);
  }
  EXPECT_EQ(select->page(), 7);
  EXPECT_EQ(select->buttons()[0]->view()->x(), 415);
  EXPECT_FALSE(select->buttons()[0]->document()->lock->enabled()) << "the secret room's tile has no lock";
  tap(select->screen()->leftButton);
  // Page 6 has to undo what the last page did to the shared tiles: the lock returns to the first
  // and the third is visible again.
  wait(1);
  EXPECT_TRUE(select->buttons()[0]->document()->lock->enabled()) << "level 16 is locked";
  EXPECT_TRUE(select->buttons()[2]->view()->visible());
}

// Levels 1 and 2 reached: while page 2 slides out, its tiles already show
// levels 4 to 6 under the marks of 1 to 3; a click on them starts nothing.
TEST_F(LevelSelectTest, ATileSlidingOutTakesNoClick) {
  ProgressStore::markLevelAvailable(2);
  auto select = openLevelSelect(1);
  // The same tile serves level 2, then 5, then 2 again. During the slide it pairs level 5 with the
  // "available" of level 2, so a check of the state alone would let the click start a level that
  // was not reached.
  const auto& second = select->buttons()[1];
  clickOn(select->screen()->rightButton);
  wait(runtime::HeadlessHost::FRAME);
  ASSERT_EQ(second->level(), 5);
  ASSERT_EQ(second->state(), "available") << "the old level's marks still show";
  clickOn(second->view());
  wait(kLaunch);
  EXPECT_FALSE(LevelSelect::launching());
  EXPECT_FALSE(room()) << "room 5 was never reached";

  // Back on page 1 once the slide is over, the same tile starts level 2.
  wait(1);
  clickOn(select->screen()->leftButton);
  wait(1);
  ASSERT_EQ(second->level(), 2);
  clickOn(second->view());
  wait(kLaunch);
  ASSERT_TRUE(room());
  EXPECT_EQ(room()->roomNumber(), 2);
}

TEST_F(LevelSelectTest, DisabledLevelsAndTheSecretRoomsButtonLaunchNothing) {
  auto select = openLevelSelect(1);
  tapLevel(*select, 2);
  // Can be checked without a wait, since an accepted tap sets launching() at once, as the load
  // test shows.
  EXPECT_FALSE(LevelSelect::launching());
  auto last = openLevelSelect(7);
  ProgressStore::markLevelAvailable(19);
  tapLevel(*last, 19);
  EXPECT_FALSE(LevelSelect::launching());
}

// --- The whole road --------------------------------------------------------------

// From Main: the cover, level selection, room 1 played to its exit, and room 2
// launched, all by taps.
TEST_F(LevelSelectTest, APlayFromMainThroughRoomOneIntoRoomTwo) {
  auto main = Main::create();
  host.stage().addChild(main);
  wait(runtime::HeadlessHost::FRAME);
  ASSERT_TRUE(main->viewContext() && main->viewContext()->ready());
  // The fixture takes over the context that Main built, in place of one from start(), so that its
  // helpers look at Main's screens.
  context = main->viewContext();
  EXPECT_EQ(host.stage().backgroundColor(), 0x000000u);

  tap(top<scenes::CoverScreen>()->playButton);
  const auto levels = top<scenes::LevelSelectScreen>();
  ASSERT_TRUE(levels);
  // Finds the tiles through the scene, as no LevelSelect pointer is at hand here. The static_cast
  // relies on the name: a child called "LevelButton" must be a container with the drawn tile as
  // its child 0.
  const auto tiles = [&] {
    std::vector<std::shared_ptr<scenes::LevelButtonView>> found;
    for (const auto& child : levels->children())
      if (child->name() == "LevelButton")
        found.push_back(std::dynamic_pointer_cast<scenes::LevelButtonView>(
            static_cast<runtime::DisplayObjectContainer&>(*child).getChildAt(0)));
    return found;
  }();
  ASSERT_EQ(tiles.size(), 3u);
  // The tap goes to the icon inside the tile and must still count as a tap on the tile.
  tap(tiles[0]->icons_level1);
  wait(kLaunch);
  ASSERT_TRUE(room());
  EXPECT_EQ(room()->roomNumber(), 1);

  tap(room()->main->safe);
  tap(room()->main->key);
  EXPECT_TRUE(ProgressStore::isLevelFinished(1));
  EXPECT_TRUE(ProgressStore::isLevelAvailable(2));
  EXPECT_TRUE(ProgressStore::wasDiamondFound(0));
  wait(kLaunch);
  ASSERT_TRUE(room());
  EXPECT_EQ(room()->roomNumber(), 2);
  // The diamond was found in room 1, so its mark in this new room comes from the store.
  EXPECT_TRUE(room()->wasDiamondFound(0));
  EXPECT_EQ(callsOf("zub_startLevel 2"), 1);
  host.stage().removeChild(main);
}

}  // namespace
}  // namespace quorvel::view::level
