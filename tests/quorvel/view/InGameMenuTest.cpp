/*
 * Plays the in-game overlay through its buttons and checks tips, notices, revealed steps,
 * diamonds, the rating prompt and the video and gift rewards. A test prepares ProgressStore and
 * the SDK's answers, launches a room, taps, and then compares the store, the texts on the overlay
 * and the views above the room. Game holds the state of the current room's steps, so steps may be
 * passed or revealed only after launch(). The notice is reached through the static
 * FreeTip::_init(), which is null while none is up. Time moves on by wait(), so durations are
 * checked shortly before and after their end.
 */
#include "quorvel/view/InGameMenu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "com/zub/sdk/billing/GameDispatcher.h"
#include "com/zub/sdk/billing/GameEvent.h"
#include "com/zub/sdk/billing/SDKManager.h"
#include "com/zub/sdk/newCapability/FreeTip.h"
#include "com/zub/sdk/newCapability/StepBox.h"
#include "com/zub/sdk/newCapability/ViewBox.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/scenes/BoxScree.h"
#include "quorvel/scenes/EvaluateScreen.h"
#include "quorvel/scenes/FreeTipScreen.h"
#include "quorvel/scenes/OptionsScreen.h"
#include "quorvel/scenes/ShopScreen.h"
#include "runtime/Bitmap.h"
#include "support/InGameFixture.h"

namespace quorvel::view {
namespace {

using com::zub::sdk::newCapability::FreeTip;
using com::zub::sdk::newCapability::StepBox;
using escapes::Game;

class InGameMenuTest : public testing::InGameFixture {
 protected:
  // Being rated keeps the rating prompt from appearing above the room in tests that are not about
  // it. Tests that need tips or the prompt change these values before they launch.
  InGameMenuTest() {
    ProgressStore::setHasRated(true);
    ProgressStore::setTipCount(0);
  }

  // The names of the views and unmanaged objects above the room.
  std::vector<std::string> aboveRoom() const {
    // Cuts off everything up to and including the room. Call it only while a room is shown, as the
    // "#room" entry has to be there for the + 1 to be valid.
    auto names = shown();
    names.erase(names.begin(), std::find(names.begin(), names.end(), "#room") + 1);
    return names;
  }
  static std::string text(const std::shared_ptr<runtime::TextField>& field) { return field->text(); }
  static std::shared_ptr<InGameMenu> shownMenu() { return level::LevelSelect::currentMenu(); }
  std::shared_ptr<scenes::BoxScree> box() const { return top<scenes::BoxScree>(); }
  // Gives the first text field among the box's direct children, or "-" if there is none. The box
  // must be open.
  std::string boxText() const {
    for (const auto& child : box()->children())
      if (auto field = std::dynamic_pointer_cast<runtime::TextField>(child)) return field->text();
    return "-";
  }
  // The pixels of the step picture the box shows.
  std::shared_ptr<const void> boxPicture() const {
    // Exactly one picture may be in the holder. A leftover from an earlier step makes this null,
    // which the callers' checks then report.
    const auto& holder = box()->_box__PNG->children();
    if (holder.size() != 1) return nullptr;
    return std::dynamic_pointer_cast<runtime::Bitmap>(holder[0])->pixels();
  }
  // The pointer is compared with boxPicture(), so the box has to show the package's own pixels and
  // not a copy.
  std::shared_ptr<const void> packagePicture(const std::string& name) const {
    return context->screenPackage()->pixels(name);
  }
};

// A tap on the help button: what it spends, shows and opens.
struct TipCase {
  const char* name;
  int room;
  // Tips in the store before the launch; tipsAfter is the count after the tap.
  int tips;
  int stepsClosed;  // leading steps done (-1) or, when negative, every step revealed
  // False stands for a player who has not yet seen the notice about reviewing answers, which then
  // comes with the first tip spent.
  bool noticeShownBefore;
  int tipsAfter;
  std::vector<std::string> above;  // views above the room afterwards
};

// gtest finds this by the type of its argument and prints a failing case with it instead of the
// raw bytes.
void PrintTo(const TipCase& c, std::ostream* out) {
  *out << c.name << ": room " << c.room << ", " << c.tips << " tips, " << c.tipsAfter << " after";
}

class TipBoxDecision : public InGameMenuTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(TipBoxDecision, SpendsShowsAndOpens) {
  const TipCase c = GetParam();
  ProgressStore::setTipCount(c.tips);
  ProgressStore::setReviewNoticeShown(c.noticeShownBefore);
  auto menu = launch(c.room);
  ASSERT_TRUE(menu);
  const std::size_t steps = Game::getCurAnswerState().size();
  for (std::size_t i = 0; i < steps; ++i) {
    // In the case with stepsClosed 2, steps 0 and 1 are passed, so step 2 is the next to reveal.
    // With -1 all of them are revealed and nothing is left to spend a tip on.
    if (c.stepsClosed < 0) Game::getAnswer(unsigned(i));
    else if (int(i) < c.stepsClosed) Game::passAnswer(unsigned(i));
  }

  tap(overlay().buttonHelp);
  EXPECT_EQ(ProgressStore::tipCount(), c.tipsAfter);
  EXPECT_EQ(text(menu->helpText()), std::to_string(c.tipsAfter));
  const int spent = c.tips - c.tipsAfter;
  // useUint counts the tips used in this room, and the answers button shows the same number.
  EXPECT_EQ(menu->useUint, spent);
  EXPECT_EQ(text(menu->answersText()), std::to_string(spent));
  EXPECT_EQ(aboveRoom(), c.above);
  if (spent) {
    const auto& states = Game::getCurAnswerState();
    // The first step not yet closed, counted from 0. A case with -1 spends nothing and doesn't get
    // here.
    const unsigned step = unsigned(std::max(c.stepsClosed, 0));
    EXPECT_EQ(states[step], Game::STEP_REVEALED);
    EXPECT_EQ(std::count(states.begin(), states.end(), Game::STEP_REVEALED), 1);
    // The step texts are indexed from 0 by room and step, but picture names count steps from 1:
    // index 2 in room 5 belongs to LV5_03.
    EXPECT_EQ(boxText(), Game::answerAry[Game::currentRoom() - 1][step]);
    ASSERT_TRUE(boxPicture());
    EXPECT_EQ(boxPicture(), packagePicture(StepBox::pictureName(Game::currentRoom(), int(step) + 1)));
  }
}

// The cases cover the ways a tap can go: room 1 does nothing, an open step costs one tip and opens
// the box, no open step brings the notice free of charge, and no tips at all leads to the shop.
INSTANTIATE_TEST_SUITE_P(
    Cases, TipBoxDecision,
    ::testing::Values(
        TipCase{"tutorial", 1, 3, 0, false, 3, {}},
        TipCase{"firstTipEver", 2, 3, 0, false, 2, {"BoxScree", "FreeTipScreen"}},
        TipCase{"firstTipOfALaterRoom", 2, 3, 0, true, 2, {"BoxScree"}},
        TipCase{"doneStepsAreSkipped", 5, 1, 2, true, 0, {"BoxScree"}},
        TipCase{"nothingLeftToReveal", 2, 3, -1, true, 3, {"FreeTipScreen"}},
        TipCase{"noTipsLeft", 2, 0, 0, false, 0, {"ShopScreen"}},
        TipCase{"secretRoom", 666, 2, 0, true, 1, {"BoxScree"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first tip ever: a click on the help button opens the box, and the
// notice that its answer can be reviewed is seen over it, not hidden by it.
TEST_F(InGameMenuTest, TheFirstTipsNoticeIsSeenOverTheTipBox) {
  ProgressStore::setTipCount(3);
  ASSERT_TRUE(launch(2));
  wait(LAUNCH);  // the black cover is gone
  clickOn(overlay().buttonHelp);
  ASSERT_TRUE(box());
  ASSERT_TRUE(FreeTip::_init());
  const auto notice = FreeTip::_init()->screen()->_game_font2;
  // The rectangle is taken in stage coordinates because it selects pixels from the picture of the
  // whole stage.
  const runtime::Rect place = notice->bounds(&host.stage());
  ASSERT_GT(place.width, 0);
  const auto seen = [&] {
    const runtime::PixelData pixels = host.pixels();
    std::vector<std::uint8_t> region;
    // The rectangle is clipped to the rendered picture, so no pixel outside it is read. Four bytes
    // are copied for each pixel.
    for (int y = std::max(0, int(place.y)); y < std::min(pixels.height, int(place.y + place.height)); ++y)
      for (int x = std::max(0, int(place.x)); x < std::min(pixels.width, int(place.x + place.width)); ++x)
        region.insert(region.end(), pixels.at(x, y), pixels.at(x, y) + 4);
    return region;
  };
  const auto withNotice = seen();
  // Hiding the notice must change the picture at its place. If the box lay over it, both pictures
  // would be the same.
  notice->setVisible(false);
  EXPECT_TRUE(withNotice != seen()) << "the notice is covered by the box";
}

TEST_F(InGameMenuTest, StepPicturesAreNamedByRoomAndTwoDigitStep) {
  // The step is filled up to two digits, but the room number is not.
  EXPECT_EQ(StepBox::pictureName(7, 3), "LV7_03");
  EXPECT_EQ(StepBox::pictureName(5, 3), "LV5_03");
  EXPECT_EQ(StepBox::pictureName(19, 12), "LV19_12");
}

TEST_F(InGameMenuTest, ASecondNoticeIsNotShownWhileTheFirstIsUpAndTheNoticeGoesAfterSixSeconds) {
  ProgressStore::setTipCount(3);
  launch(2);
  // With every step passed there is nothing to reveal, so the help button shows the notice and
  // leaves the three tips alone.
  for (std::size_t i = 0; i < Game::getCurAnswerState().size(); ++i) Game::passAnswer(unsigned(i));
  tap(overlay().buttonHelp);
  tap(overlay().buttonHelp);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{"FreeTipScreen"});
  // The two waits end half a second before and half a second after the notice's time is up.
  wait(FreeTip::SHOWN_FOR - 0.5);
  EXPECT_TRUE(FreeTip::_init());
  wait(1);
  EXPECT_FALSE(FreeTip::_init());
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{});
  EXPECT_EQ(ProgressStore::tipCount(), 3);
}

// The notice of one room must not outlive it: a notice taken away with its
// room neither blocks the next room's notice nor fires into it.
TEST_F(InGameMenuTest, ANoticeTakenAwayWithItsRoomEndsThen) {
  ProgressStore::setTipCount(3);
  launch(2);
  for (std::size_t i = 0; i < Game::getCurAnswerState().size(); ++i) Game::passAnswer(unsigned(i));
  tap(overlay().buttonHelp);
  ASSERT_TRUE(FreeTip::_init());
  // A weak pointer, because a shared one would keep the notice alive and hide whether it ends with
  // its room.
  const std::weak_ptr<FreeTip> first = FreeTip::_init();

  launch(3);
  EXPECT_FALSE(FreeTip::_init());
  EXPECT_TRUE(first.expired());
  for (std::size_t i = 0; i < Game::getCurAnswerState().size(); ++i) Game::passAnswer(unsigned(i));
  tap(overlay().buttonHelp);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{"FreeTipScreen"});
  // One second short of the second notice's own end, so if it has gone by now, something else took
  // it away.
  wait(FreeTip::SHOWN_FOR - 1);  // the first notice's time is up by now
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{"FreeTipScreen"});
}

TEST_F(InGameMenuTest, AMenuEndsWithItsRoomAndHearsNoMoreOfTheBus) {
  // Nothing in the test owns the first menu, so it must expire as soon as the next room takes
  // over.
  const std::weak_ptr<InGameMenu> first = launch(4);
  launch(5);
  EXPECT_TRUE(first.expired());
  ProgressStore::setTipCount(4);
  // The event tells the listening menu to show the stored number of tips again. It must pass by
  // the ended menu and reach the new one.
  com::zub::sdk::billing::GameDispatcher::dispatcher().dispatchEvent(
      com::zub::sdk::billing::GameEvent(com::zub::sdk::billing::GameEvent::FLUSH_TIPS_NUM));
  EXPECT_EQ(text(level::LevelSelect::currentMenu()->helpText()), "4");
}

TEST_F(InGameMenuTest, AMenuWhoseRoomLeftTheScreenStopsListening) {
  // Here the test keeps the menu alive on purpose. It can fall silent only because its room left
  // the screen, not because it was destroyed.
  auto menu = launch(2);
  tap(overlay().buttonMenu);
  tap(top<scenes::OptionsScreen>()->mainMenuButton);
  ASSERT_EQ(shown(), std::vector<std::string>{"CoverScreen"});
  ProgressStore::setTipCount(7);
  com::zub::sdk::billing::GameDispatcher::dispatcher().dispatchEvent(
      com::zub::sdk::billing::GameEvent(com::zub::sdk::billing::GameEvent::FLUSH_TIPS_NUM));
  // The text still shows the 0 from the launch although the store says 7.
  EXPECT_EQ(text(menu->helpText()), "0");
  const double alpha = overlay().bitmap556->alpha();
  // Without tips the badge of a shown room pulses, so a menu still running would change the alpha
  // within the wait.
  ProgressStore::setTipCount(0);
  wait(0.3);
  EXPECT_EQ(overlay().bitmap556->alpha(), alpha) << "the badge no longer pulses";
}

TEST_F(InGameMenuTest, RevealedStepsPageFromTheLastOne) {
  ProgressStore::setTipCount(5);
  ProgressStore::setReviewNoticeShown(true);
  auto menu = launch(2);
  // The second step is passed by hand beforehand. The three taps on help therefore reveal steps 1,
  // 3 and 4, and the box must be closed between them.
  Game::passAnswer(1);
  for (int i = 0; i < 3; ++i) {
    tap(overlay().buttonHelp);
    tap(box()->_close_01);
  }
  ASSERT_EQ(aboveRoom(), std::vector<std::string>{});
  EXPECT_EQ(text(menu->answersText()), "3");
  const auto& steps = Game::answerAry[1];  // revealed: steps 1, 3 and 4

  tap(overlay().buttonAnswers);
  ASSERT_EQ(aboveRoom(), std::vector<std::string>{"BoxScree"});
  // Takes the step number counted from 1 and checks both the text and the picture, so that the two
  // can't drift apart while paging.
  const auto shows = [&](unsigned step) {
    EXPECT_EQ(boxText(), steps[step - 1]);
    EXPECT_EQ(boxPicture(), packagePicture(StepBox::pictureName(2, int(step))));
  };
  // The list opens on the step revealed last, not on the first.
  shows(4);
  tap(box()->_box_right);  // already on the last page
  shows(4);
  tap(box()->_box_left);
  shows(3);
  // Paging goes from step 3 straight to step 1, as step 2 was passed and not revealed. At either
  // end a further tap changes nothing and doesn't wrap round.
  tap(box()->_box_left);
  shows(1);
  tap(box()->_box_left);  // already on the first page
  shows(1);
  tap(box()->_box_right);
  shows(3);
  // Step 3 is the middle one of the three pages, so there is something to go to on both sides.
  EXPECT_TRUE(box()->_box_left->visible());
  EXPECT_TRUE(box()->_box_right->visible());
}

// A level the game has no step list for (a bare room) spends nothing and
// reads no list: the help button only explains, the answers open nothing.
TEST_F(InGameMenuTest, ALevelWithoutStepsSpendsNothing) {
  ProgressStore::setTipCount(2);
  auto menu = launch(20);
  ASSERT_TRUE(menu);
  ASSERT_TRUE(Game::getCurAnswerState().empty());
  // With no step state there is no revealed step either, so no box may open.
  tap(overlay().buttonAnswers);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{});
  tap(overlay().buttonHelp);
  EXPECT_EQ(ProgressStore::tipCount(), 2);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{"FreeTipScreen"});
}

// Whoever asks for a notice while one is up, the earlier one goes at once:
// never two, and none left behind without its timer.
TEST_F(InGameMenuTest, ANewNoticeTakesTheEarlierOnesPlace) {
  launch(2);
  const auto first = FreeTip::show(*context, 2);
  // show() only makes the notice; its caller has to put the view above the room.
  shownMenu()->addUnmanaged(first->view());
  wait(2);
  const auto second = FreeTip::show(*context, 2);
  shownMenu()->addUnmanaged(second->view());
  // Making the second notice must already have taken the first one's view off the stage.
  EXPECT_FALSE(first->view()->parent());
  EXPECT_EQ(FreeTip::_init(), second);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{"FreeTipScreen"});
  // The first notice would now be a second past its end, while the second has one second left. A
  // timer surviving from the first would take the second away too early.
  wait(FreeTip::SHOWN_FOR - 1);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{"FreeTipScreen"}) << "the first notice's time ends nothing";
  // Now half a second past the end of the second notice, which clears both the view and
  // FreeTip::_init().
  wait(1.5);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{});
  EXPECT_FALSE(FreeTip::_init());
}

TEST_F(InGameMenuTest, NoRevealedStepOpensNoList) {
  // Level 1 is the tutorial, which spends no tips; level 2 has steps, but none has been revealed
  // yet.
  for (int level : {1, 2}) {
    launch(level);
    tap(overlay().buttonAnswers);
    EXPECT_EQ(aboveRoom(), std::vector<std::string>{}) << "level " << level;
  }
}

TEST_F(InGameMenuTest, TheDiamondCounterFollowsTheStore) {
  // The counter shows how many diamonds are found, not which: diamond 3 alone gives 1 of 15, and
  // diamond 0 makes it 2.
  ProgressStore::markDiamondFound(3);
  auto menu = launch(2);
  EXPECT_EQ(text(menu->diamondsText()), "1/15");
  tap(room()->main->safe);  // diamond 0
  EXPECT_EQ(text(menu->diamondsText()), "2/15");
  tap(overlay().buttonDiamonds);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{"DiamondTeaseScreen"});
}

TEST_F(InGameMenuTest, TheBadgePulsesOnlyWithoutTips) {
  auto menu = launch(2);
  std::vector<double> alphas;
  // Twenty samples 0.07 seconds apart cover 1.4 seconds of the pulse, enough to see alpha swing by
  // more than 0.3 within its range from 0.5 to 1. The 1e-9 allows for rounding.
  for (int i = 0; i < 20; ++i) {
    wait(0.07);
    alphas.push_back(overlay().bitmap556->alpha());
  }
  const auto [low, high] = std::minmax_element(alphas.begin(), alphas.end());
  EXPECT_GE(*low, 0.5 - 1e-9);
  EXPECT_LE(*high, 1 + 1e-9);
  EXPECT_GT(*high - *low, 0.3);

  // The test sends no event here: the running badge has to notice the tip in the store by itself
  // and return to full alpha.
  ProgressStore::setTipCount(1);
  wait(0.1);
  EXPECT_EQ(overlay().bitmap556->alpha(), 1);
}

// Rating: offered above the room from level 4 on while unrated and allowed.
TEST_F(InGameMenuTest, TheRatingPromptIsOfferedAboveTheRoom) {
  ProgressStore::setHasRated(false);
  for (int level : {1, 2, 3}) {
    launch(level);
    EXPECT_EQ(aboveRoom(), std::vector<std::string>{}) << "level " << level;
  }
  launch(4);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{"EvaluateScreen"});
  // Level 5 would qualify and the player is still unrated, so only this flag can hold the prompt
  // back.
  flag("zub_getRateFlag", false);
  launch(5);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{});
}

TEST_F(InGameMenuTest, RatingGrantsOneTipOnce) {
  ProgressStore::setHasRated(false);
  auto menu = launch(666);
  auto prompt = top<scenes::EvaluateScreen>();
  ASSERT_TRUE(prompt);
  // Closed without rating: nothing, and it comes back in the next room.
  tap(prompt->Evaluate_close);
  EXPECT_EQ(ProgressStore::tipCount(), 0);
  EXPECT_FALSE(ProgressStore::hasRated());

  menu = launch(4);
  prompt = top<scenes::EvaluateScreen>();
  ASSERT_TRUE(prompt);
  // Drops the calls made so far, so that the count below covers just the two presses.
  sdkCalls.clear();
  tap(prompt->Evaluate_btn);
  // The local pointer keeps the closed prompt reachable. The second press must neither grant a
  // second tip nor send a second rating call.
  tap(prompt->Evaluate_btn);  // a late second press on the closed prompt
  EXPECT_EQ(ProgressStore::tipCount(), 1);
  EXPECT_TRUE(ProgressStore::hasRated());
  EXPECT_EQ(text(menu->helpText()), "1");
  EXPECT_EQ(callsOf("zub_rate -"), 1);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{});
  wait(0.1);
  EXPECT_EQ(overlay().bitmap556->alpha(), 1);

  launch(5);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{});
}

// The tips offer: a watched video grants a tip, which the overlay shows.
struct VideoCase {
  // Kept as JSON because the SDK's answer may be a boolean, a text or null, and each kind has to
  // be judged.
  nlohmann::json answer;
  int granted;
};

void PrintTo(const VideoCase& c, std::ostream* out) {
  *out << "videoResult " << c.answer.dump() << " grants " << c.granted;
}

class VideoAnswer : public InGameMenuTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoAnswer, GrantsATipOnlyWhenWatched) {
  // The answer has to be in place before the tap that asks for the video.
  answer("video", {{"videoResult", GetParam().answer}});
  auto menu = launch(2);
  tap(overlay().buttonHelp);
  auto shop = top<scenes::ShopScreen>();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(shop->free->visible());
  tap(shop->free);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{}) << "the offer closes at once";
  // The answer arrives after the offer has closed, so the tip may be counted only once some time
  // has passed.
  wait(0.1);
  EXPECT_EQ(ProgressStore::tipCount(), GetParam().granted);
  EXPECT_EQ(text(menu->helpText()), std::to_string(GetParam().granted));
}

INSTANTIATE_TEST_SUITE_P(Answers, VideoAnswer,
                         ::testing::Values(VideoCase{true, 1}, VideoCase{"success", 1}, VideoCase{false, 0},
                                           VideoCase{"", 0}, VideoCase{nullptr, 0}),
                         [](const auto& info) {
                           // gtest allows only letters, digits and underscores in these names.
                           // Texts are therefore taken without the quotes dump() would add:
                           // "success" becomes text_success, while true stays true.
                           const nlohmann::json& answer = info.param.answer;
                           if (answer.is_string()) return answer.get<std::string>().empty() ? std::string("emptyText")
                                                                                           : "text_" + answer.get<std::string>();
                           return answer.is_null() ? std::string("null") : answer.dump();
                         });

TEST_F(InGameMenuTest, AGiftShowsItsTipsOnTheOverlay) {
  auto menu = launch(2);
  // The totals add up over one room: 3 tips, then "2" given as text makes 5. A negative number, a
  // word and a missing number leave the 5 unchanged.
  for (const auto& [gift, total] : std::vector<std::pair<nlohmann::json, int>>{
           {{{"propType", "Tips"}, {"propNumber", 3}}, 3},
           {{{"propType", "Tips"}, {"propNumber", "2"}}, 5},
           {{{"propType", "Tips"}, {"propNumber", -4}}, 5},
           {{{"propType", "Tips"}, {"propNumber", "many"}}, 5},
           {{{"propType", "Tips"}}, 5}}) {
    answer("gift", gift);
    com::zub::sdk::billing::SDKManager::getInstance().zub_exchangeGift();
    wait(0.1);
    EXPECT_EQ(ProgressStore::tipCount(), total) << gift.dump();
    EXPECT_EQ(text(menu->helpText()), std::to_string(total)) << gift.dump();
  }
}

TEST_F(InGameMenuTest, WithoutAVideoTheOfferShowsOnlyItsFrame) {
  // The flag is cleared before the launch, so the offer opens without its free button but can
  // still be closed.
  flag("zub_getVideoFlag", false);
  launch(2);
  tap(overlay().buttonHelp);
  auto shop = top<scenes::ShopScreen>();
  ASSERT_TRUE(shop);
  EXPECT_FALSE(shop->free->visible());
  tap(shop->shop_close);
  EXPECT_EQ(aboveRoom(), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorvel::view
