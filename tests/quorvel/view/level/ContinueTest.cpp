// Continuing a saved room, as the player does it with clicks: what the store
// keeps of an unfinished visit and how a tap is written.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "../../support/SqlFile.h"
#include "../support/InGameFixture.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/language/Language.h"
#include "quorvel/scenes/BoxScree.h"
#include "quorvel/scenes/LoadSaveScreen.h"
#include "quorvel/view/Cover.h"
#include "quorvel/view/level/LevelButton.h"
#include "quorvel/viewFramework/Notice.h"
#include "runtime/TextField.h"

namespace quorvel::view::level {
namespace {

using escapes::Game;
using testing::FixtureRoom;
using Bytes = LevelSelect::Bytes;

class ContinueTest : public testing::InGameFixture {
 protected:
  ContinueTest() {
    ProgressStore::setHasRated(true);
    ProgressStore::setReviewNoticeShown(true);
    ProgressStore::setTipCount(3);
    for (const int level : {2, 3}) ProgressStore::markLevelAvailable(level);
  }

  // The level as its button launches it, once the black cover has gone.
  void play(int level) {
    launch(level);
    wait(LevelSelect::COVER_FADE + runtime::HeadlessHost::FRAME);
  }
  // A click at the middle of what the player sees of the object.
  void clickOn(const Object& object) {
    const runtime::Rect bounds = object->bounds(&host.stage());
    host.click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  }
  static std::shared_ptr<FixtureRoom> room() {
    return std::dynamic_pointer_cast<FixtureRoom>(LevelSelect::currentRoom());
  }
  // The game ends and starts again on the same storage, as a new run.
  void restartGame() {
    LevelSelect::endRun();
    host.stage().removeChild(context);
    context.reset();
    ProgressStore::close();
    Cover::setFirstCover(true);
    start();
  }
  // Level selection's first page, and a click on the level's button.
  void clickLevel(int level) {
    auto select = std::make_shared<LevelSelect>(*context, 1);
    select->addView(select);
    for (const auto& button : select->buttons())
      if (button->level() == level) return clickOn(button->view());
    FAIL() << "no button of level " << level;
  }
  // The level's button, then "load" in the prompt it opens.
  void continueLevel(int level) {
    clickLevel(level);
    const auto prompt = top<scenes::LoadSaveScreen>();
    ASSERT_TRUE(prompt) << "no prompt for level " << level;
    clickOn(prompt->loadButton);
    wait(LAUNCH + LevelSelect::COVER_FADE);
    ASSERT_TRUE(room());
  }
  // The texts of the notices on the screen.
  std::vector<std::string> notices() const {
    std::vector<std::string> texts;
    for (const auto& child : context->overlayLayer()->children()) {
      if (child->name() != viewFramework::Notice::NAME) continue;
      for (const auto& part : std::static_pointer_cast<runtime::DisplayObjectContainer>(child)->children())
        if (const auto text = std::dynamic_pointer_cast<runtime::TextField>(part)) texts.push_back(text->text());
    }
    return texts;
  }
  static int revealedCount() {
    const auto& states = Game::getCurAnswerState();
    return int(std::count(states.begin(), states.end(), Game::STEP_REVEALED));
  }
};

TEST_F(ContinueTest, TipsPaidForAreRevealedAgainWhenTheRoomIsContinued) {
  play(2);
  tap(room()->main->safe);  // the room now has a saved game
  clickOn(overlay().buttonHelp);
  ASSERT_EQ(ProgressStore::tipCount(), 2);
  ASSERT_EQ(Game::getCurAnswerState().at(0), Game::STEP_REVEALED);

  restartGame();
  continueLevel(2);
  EXPECT_EQ(Game::getCurAnswerState().at(0), Game::STEP_REVEALED);
  EXPECT_EQ(revealedCount(), 1);
  EXPECT_EQ(ProgressStore::tipCount(), 2) << "nothing spent again";
  EXPECT_EQ(LevelSelect::currentMenu()->answersText()->text(), "1");
  clickOn(overlay().buttonAnswers);
  ASSERT_TRUE(top<scenes::BoxScree>()) << "the list of revealed steps";
  clickOn(top<scenes::BoxScree>()->_close_01);

  // The next tip reveals the next step.
  clickOn(overlay().buttonHelp);
  EXPECT_EQ(Game::getCurAnswerState().at(1), Game::STEP_REVEALED);
  EXPECT_EQ(ProgressStore::tipCount(), 1);
  EXPECT_EQ(ProgressStore::revealedSteps(2), (std::vector<int>{0, 1}));
}

TEST_F(ContinueTest, ATipTakenBeforeAnyTapIsRevealedOnTheNextStartAndAResetForgetsIt) {
  play(3);
  clickOn(overlay().buttonHelp);
  restartGame();
  clickLevel(3);  // no saved game: no prompt
  wait(LAUNCH + LevelSelect::COVER_FADE);
  ASSERT_TRUE(room());
  EXPECT_EQ(Game::getCurAnswerState().at(0), Game::STEP_REVEALED);

  tap(room()->main->safe);
  restartGame();
  clickLevel(3);
  const auto prompt = top<scenes::LoadSaveScreen>();
  ASSERT_TRUE(prompt);
  clickOn(prompt->resetButton);
  wait(LAUNCH + LevelSelect::COVER_FADE);
  ASSERT_TRUE(room());
  EXPECT_EQ(revealedCount(), 0);
  EXPECT_TRUE(ProgressStore::revealedSteps(3).empty());
  EXPECT_EQ(ProgressStore::tipCount(), 2) << "a spent tip stays spent";
}

// A record the room refuses or cannot finish is kept aside for good, the
// player is told on the room, and the new play is saved as usual.
TEST_F(ContinueTest, ARecordThatCannotBeReplayedIsSetAsideThePlayerIsToldAndPlayIsSavedAgain) {
  struct Case {
    const char* name;
    Bytes record, performed;
  };
  const Case cases[] = {
      {"refused: another version", {9, 2, 2, 3}, {1, 2}},
      {"a click outside the room", {1, 2, 2, 3, 2, 99}, {1, 2, 2, 3}},
  };
  int aside = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!context) start();
    ProgressStore::remove();  // the diamond found in the case before is not
    ProgressStore::saveReplay(1, c.record);
    ::testing::internal::CaptureStderr();
    continueLevel(1);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(notices(), std::vector<std::string>{language::Language::shared().getText(LevelSelect::LOAD_FAILED_LINE)});
    EXPECT_EQ(ProgressStore::getSavedReplay(1), c.performed);
    ++aside;
    quorvel::testing::SqlFile file((std::filesystem::path(storage.path()) / "progress.db").string());
    const auto kept = file.rows("SELECT level, hex(bytes) FROM set_aside_replay ORDER BY id");
    ASSERT_EQ(int(kept.size()), aside);
    EXPECT_EQ(kept.back().substr(0, 2), "1 ");

    if (room()->main->safe->enabled()) {
      tap(room()->main->safe);
      EXPECT_EQ(ProgressStore::getSavedReplay(1), (Bytes{1, 2, 2, 3}));
    }
    wait(viewFramework::Notice::SECONDS);
    EXPECT_TRUE(notices().empty());
    restartGame();
    EXPECT_EQ(ProgressStore::getSavedReplay(1), (Bytes{1, 2, 2, 3}));
  }
}

TEST_F(ContinueTest, ATapThatFindsADiamondIsOneWrite) {
  launch(2);
  ProgressStore::close();  // the next use opens the file again, watched
  quorvel::testing::CommitWatch commits;
  tap(room()->main->safe);
  EXPECT_EQ(commits.count(), 1);
  EXPECT_EQ(ProgressStore::getSavedReplay(2), (Bytes{1, 2, 2, 3}));
  EXPECT_TRUE(ProgressStore::wasDiamondFound(0));
  EXPECT_FALSE(ProgressStore::hasUnsavedChanges());
}

TEST_F(ContinueTest, ATipPaidForAndTheStepItRevealsAreOneWrite) {
  play(2);
  ProgressStore::close();
  quorvel::testing::CommitWatch commits;
  clickOn(overlay().buttonHelp);
  EXPECT_EQ(commits.count(), 1);
  EXPECT_EQ(ProgressStore::tipCount(), 2);
  EXPECT_EQ(ProgressStore::revealedSteps(2), std::vector<int>{0});
  EXPECT_FALSE(ProgressStore::hasUnsavedChanges());
}

// The game is killed the moment its first write after the tap is on disk.
TEST_F(ContinueTest, AKillAfterTheFirstWriteOfADiamondTapKeepsTheWholeTap) {
  launch(2);
  ProgressStore::close();  // the next use opens the file again, watched
  EXPECT_EXIT(
      {
        const quorvel::testing::CommitWatch kill(1);
        tap(room()->main->safe);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  ProgressStore::close();
  EXPECT_EQ(ProgressStore::getSavedReplay(2), (Bytes{1, 2, 2, 3}));
  EXPECT_TRUE(ProgressStore::wasDiamondFound(0));
}

}  // namespace
}  // namespace quorvel::view::level
