// The action and predicate builders that room scripts compose.
#include <gtest/gtest.h>

#include "FixtureRoom.h"
#include "quorvel/core/Configuration.h"
#include "quorvel/escapes/Actor.h"
#include "quorvel/language/Language.h"
#include "quorvel/util/Assert.h"
#include "quorvel/util/Transition.h"
#include "runtime/Bitmap.h"
#include "runtime/Runtime.h"

using fixtures::EventLog;
using fixtures::FixtureRoom;
using fixtures::tap;
using fixtures::tapBack;
using quorvel::escapes::Room;
using Lines = std::vector<std::string>;

namespace {

struct ActionsTest : ::testing::Test {
  runtime::Runtime runtime{960, 640};
  std::shared_ptr<FixtureRoom> room = FixtureRoom::create();
  EventLog log{*room};

  void select(const Room::Object& item) {
    room->inventory().addItem(item, false);
    room->inventory().setSelectedItem(item);
    log.take();
  }
};

TEST_F(ActionsTest, AndStopsAtTheFirstFailureAfterUsingUpAnItem) {
  select(room->items->stick);
  const auto test = room->predicateAnd({room->predicateItem(room->items->stick), room->predicateEnabled(room->main->lamp),
                                        room->predicateItem(room->items->hook)});
  EXPECT_FALSE(test());
  EXPECT_FALSE(room->inventory().hasItem(room->items->stick));
  EXPECT_EQ(log.take(), (Lines{"Inventory.remove.stick"}));
  EXPECT_TRUE(room->predicateAnd({})());
  EXPECT_TRUE(room->predicateNoneOfItems({})());
}

TEST_F(ActionsTest, ItemPredicatesReadTheSelection) {
  select(room->items->hook);
  EXPECT_TRUE(room->predicateItemMultiUse(room->items->hook)());
  EXPECT_TRUE(room->inventory().hasItem(room->items->hook)) << "multi-use keeps the item";
  EXPECT_FALSE(room->predicateNotItem(room->items->hook)());
  EXPECT_FALSE(room->predicateNoneOfItems({room->items->key, room->items->hook})());
  EXPECT_TRUE(room->predicateInInventory(room->items->hook)());
  EXPECT_TRUE(room->predicateNotInInventory(room->items->key)());
  EXPECT_TRUE(room->predicateAnyOfItems({room->items->key, room->items->hook})());
  EXPECT_FALSE(room->inventory().hasItem(room->items->hook)) << "the matching one is used up";
}

TEST_F(ActionsTest, TwoStatePredicatesReadObjectsAndFlags) {
  auto flag = room->createStateBoolean(true);
  EXPECT_TRUE(room->predicateEnabled(flag)());
  room->changeEnabledState(flag, false);
  EXPECT_TRUE(room->predicateDisabled(flag)());
  EXPECT_TRUE(log.take().empty()) << "a flag changes without a message";
  EXPECT_TRUE(room->predicateMultiple({room->main->door, room->main->key},
                                      [this](const Room::Flippable& o) { return room->predicateEnabled(o); })());
  EXPECT_FALSE(room->predicateCorrect(room->main->door)());
}

TEST_F(ActionsTest, GatesRunOneBranch) {
  int first = 0, second = 0, failed = 0;
  room->actionGateMapping({{[] { return true; }, [&] { ++first; }}, {[] { return true; }, [&] { ++second; }}})();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  room->actionGate({}, [&] { ++first; }, [&] { ++failed; })();
  room->actionGate([] { return false; }, [&] { ++first; }, [&] { ++failed; })();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(failed, 1);
  room->actionMultiple({[&] { ++second; }, {}, [&] { ++second; }}, [] { return true; })();
  EXPECT_EQ(second, 2);
}

TEST_F(ActionsTest, AFlipChainCompletesAfterItsLastButOneStep) {
  struct Chain : fixtures::Doc<Chain> {
    Object a, b, c;
    explicit Chain(std::shared_ptr<quorvel::util::packageFormats::IPackage> p) : fixtures::Doc<Chain>("FixChain", std::move(p)) {}
    void build() {
      a = image("a");
      b = image("b", false);
      c = image("c", false);
    }
  };
  auto chain = Chain::create();
  int done = 0;
  room->actionFlipMultiple({chain->a, chain->b, chain->c}, {}, [&] { ++done; });
  tap(chain->a);
  EXPECT_FALSE(chain->a->enabled());
  EXPECT_TRUE(chain->b->enabled());
  EXPECT_EQ(chain->b->alpha(), 1) << "the next one shows without a fade";
  EXPECT_EQ(done, 0);
  tap(chain->b);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(chain->c->enabled());
  EXPECT_THROW(room->actionFlipMultiple({chain->a}), quorvel::util::AssertionError);
}

TEST_F(ActionsTest, AnExitWithoutAnimationFinishesBeforeItsCompletion) {
  quorvel::core::Configuration::get().lowCostAnimation = false;
  room->actionExit(room->main->lever, {}, [this] { log.lines.push_back("completion"); }, "custom");
  auto token = room->addEventListener("custom", [this](runtime::Event&) { log.lines.push_back("custom"); });
  tap(room->main->lever);
  const Lines lines = log.take();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(Lines(lines.end() - 5, lines.end()),
            (Lines{"FixMain.lever.used.emptyHanded", "roomChanged 4", "room.exit.custom", "custom", "completion"}))
      << "the exit is the lever's third handler";
  EXPECT_EQ(room->main->scaleX(), 1) << "no zoom";
}

TEST_F(ActionsTest, AnExitRunsItsCompletionAfterTheHost) {
  room->actionExit(room->main->background, {}, [this] { log.lines.push_back("completion"); });
  room->main->background->setEnabled(true);
  tap(room->main->background);
  EXPECT_EQ(log.take(), (Lines{"FixMain.background.used.emptyHanded", "roomChanged 4", "room.exit.roomFinished",
                               "roomFinished", "completion"}));
}

TEST_F(ActionsTest, AZoomItemOpensItsCloseUpAndComesBack) {
  int shown = 0, hidden = 0;
  auto& inventory = room->inventory();
  room->actionShowZoom(room->items->stick, room->note, [&] { ++shown; }, [&] { ++hidden; });
  inventory.addItem(room->items->stick, false);
  log.take();
  tap(room->items->stick);
  EXPECT_EQ(room->sceneStack().topScene(), room->note);
  EXPECT_TRUE(room->main->visible()) << "shown over a dimmed main scene";
  EXPECT_FALSE(inventory.hasItem(room->items->stick));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(log.take(), (Lines{"roomChanged 4", "SceneStack.push.FixNote", "Inventory.remove.stick"}));
  tapBack(*room);
  EXPECT_TRUE(inventory.hasItem(room->items->stick));
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(log.take(), (Lines{"Inventory.add.stick", "SceneStack.pop.FixNote", "roomChanged 5"}));
}

TEST_F(ActionsTest, ATakenItemFliesFromTheObjectToItsSlot) {
  auto picture = std::dynamic_pointer_cast<runtime::Bitmap>(room->items->key->getChildByName("bitmap"));
  ASSERT_TRUE(picture);
  picture->setPixels(std::make_shared<runtime::PixelData>(8, 8));
  const int children = room->numChildren();
  tap(room->main->key);
  EXPECT_FALSE(room->main->key->enabled());
  EXPECT_TRUE(room->inventory().hasItem(room->items->key));
  ASSERT_EQ(room->numChildren(), children + 1);
  auto copy = room->getChildAt(children);
  EXPECT_EQ(copy->alpha(), 0);
  for (int i = 0; i < 40; ++i) runtime.advance(1.0 / 60);
  EXPECT_EQ(room->numChildren(), children) << "the copy has landed and gone";
}

TEST_F(ActionsTest, ActorLinesAreTappedThroughAndRecorded) {
  auto& language = quorvel::language::Language::shared();
  language.addLanguage("ActorFixture", "hello_1: Hello.\nhello_2: Tap me.\n");
  language.setActiveLanguage("ActorFixture");
  int done = 0;
  room->actionActorDeliverLines("hello", false, [&] { ++done; })();
  EXPECT_TRUE(room->actor()->visible());
  EXPECT_EQ(room->actor()->line(), "Hello.");
  EXPECT_EQ(log.take(), (Lines{"actor.show"}));
  room->actor()->simulateClick();
  EXPECT_EQ(room->actor()->line(), "Tap me.");
  EXPECT_EQ(done, 1);
  EXPECT_EQ(room->replay(), (Room::Bytes{1, 2, Room::REPLAY_CODE_ACTOR}));
  EXPECT_EQ(log.take(), (Lines{"roomChanged 3", "actor.used.hello_2", "actor.used.hello_1"}));
}

}  // namespace
