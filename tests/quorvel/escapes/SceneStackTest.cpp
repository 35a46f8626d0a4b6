// Pushes, pops, returns to deeper scenes, zoom records and the backdrop.
#include <gtest/gtest.h>

#include "quorvel/core/Configuration.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/escapes/events/GameplayEvent.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"

using quorvel::escapes::SceneStack;
using quorvel::escapes::ZoomRecord;
using quorvel::escapes::events::GameplayEvent;
using Lines = std::vector<std::string>;

namespace {

struct SceneStackTest : ::testing::Test {
  runtime::Runtime runtime{960, 640};
  std::shared_ptr<SceneStack> stack = SceneStack::create();
  Lines messages;
  // Declared after the stack and the messages because its initialiser uses the one and its
  // callback writes to the other. It listens to this one stack, so a test that replaces the stack
  // has to register again.
  runtime::Listener token = stack->addEventListener(GameplayEvent::GAMEPLAY_CHANGE, [this](runtime::Event& e) {
    messages.push_back(static_cast<GameplayEvent&>(e).message());
  });

  std::shared_ptr<runtime::Sprite> scene(const std::string& name) {
    auto s = runtime::Sprite::create();
    s->setName(name);
    return s;
  }
  // Pushes the scenes one by one, each with a pop callback that notes its name.
  void pushAll(const std::vector<std::shared_ptr<runtime::Sprite>>& scenes) {
    // The callback holds its own reference to the scene, so it can still read the name after the
    // stack has let the scene go.
    for (const auto& s : scenes) stack->push(s, false, nullptr, [this, s] { messages.push_back("callback " + s->name()); });
    // Drops the push messages, leaving the test with what its own step causes.
    messages.clear();
  }
  // The children come bottom first, so the last name is the scene drawn on top.
  Lines names() const {
    Lines out;
    for (const auto& child : stack->container()->children()) out.push_back(child->name());
    return out;
  }
};

TEST_F(SceneStackTest, PushingTheSceneUnderTheTopGoesBack) {
  auto main = scene("Main"), a = scene("A");
  pushAll({main, a});
  stack->push(main);
  // The push acts as a pop: the callback of A runs before the message, and no push message for
  // Main follows.
  EXPECT_EQ(messages, (Lines{"callback A", "SceneStack.pop.A"}));
  EXPECT_EQ(stack->sceneRecordCount(), 1);
  EXPECT_EQ(names(), (Lines{"Main"}));
  EXPECT_TRUE(main->visible());
}

TEST_F(SceneStackTest, PushingADeeperSceneDropsTheOnesBetweenSilently) {
  struct Case {
    const char* target;
    int depth;  // records left
  };
  for (const Case c : {Case{"A", 2}, Case{"Main", 1}}) {
    SCOPED_TRACE(c.target);
    // Each case needs an untouched stack, and with it a new listener, since the old one belongs to
    // the stack just replaced.
    stack = SceneStack::create();
    token = stack->addEventListener(GameplayEvent::GAMEPLAY_CHANGE, [this](runtime::Event& e) {
      messages.push_back(static_cast<GameplayEvent&>(e).message());
    });
    auto main = scene("Main"), a = scene("A"), b = scene("B"), last = scene("C");
    // The first case pushes Main, A, B, C and returns to A, dropping B on the way, which leaves 2
    // records. The second pushes Main, A, C and returns to Main, dropping A, which leaves 1.
    pushAll(c.depth == 2 ? std::vector{main, a, b, last} : std::vector{main, a, last});
    stack->push(std::string(c.target) == "A" ? a : main);
    // C, the scene on top, is the one that reports. The dropped scene gives neither a callback nor
    // a message.
    EXPECT_EQ(messages, (Lines{"callback C", "SceneStack.pop.C"}));
    EXPECT_EQ(stack->sceneRecordCount(), c.depth);
    EXPECT_EQ(stack->topScene()->name(), c.target);
    EXPECT_TRUE(stack->topScene()->visible());
    EXPECT_EQ(stack->topScene()->scaleX(), 1);
  }
}

TEST_F(SceneStackTest, AZoomedPushMovesTheSceneBelowAndThePopRestoresIt) {
  auto main = scene("Main"), a = scene("A");
  stack->push(main);
  // Zooms by 3 about the far corner of an 860 by 540 scene, so the scene below moves by 860 * (1 -
  // 3) = -1720 and 540 * (1 - 3) = -1080.
  const ZoomRecord zoom = ZoomRecord::makeCenteredRecord(860, 540, 3, 860, 540);
  stack->push(a, false, &zoom);
  EXPECT_EQ(main->x(), -1720);
  EXPECT_EQ(main->y(), -1080);
  EXPECT_EQ(main->scaleX(), 3);
  EXPECT_FALSE(main->visible()) << "hidden once the new scene has faded in";
  // The scene below must not take taps meant for the new one; the pop gives them back.
  EXPECT_FALSE(main->mouseChildren());
  stack->pop();
  EXPECT_EQ(main->x(), 0);
  EXPECT_EQ(main->scaleY(), 1);
  EXPECT_TRUE(main->visible());
  EXPECT_TRUE(main->mouseChildren());
  EXPECT_EQ(names(), (Lines{"Main"})) << "the popped scene left at once";
}

TEST_F(SceneStackTest, ATransparentPushDimsTheSceneBelowWithoutHidingIt) {
  auto main = scene("Main"), a = scene("A");
  stack->push(main);
  stack->push(a, true);
  EXPECT_TRUE(main->visible());
  // A transparent scene isn't put into the container directly but inside a wrapper, with the
  // backdrop first so that it is drawn beneath the scene.
  auto wrapper = std::static_pointer_cast<runtime::Sprite>(stack->container()->getChildAt(1));
  ASSERT_EQ(wrapper->numChildren(), 2);
  auto backdrop = std::dynamic_pointer_cast<runtime::Shape>(wrapper->getChildAt(0));
  ASSERT_TRUE(backdrop);
  EXPECT_DOUBLE_EQ(backdrop->alpha(), 0.54);
  EXPECT_EQ(backdrop->fills().at(0).color, 0x000000u);
  EXPECT_EQ(backdrop->width(), 1036);
  EXPECT_EQ(backdrop->height(), 720);
  EXPECT_EQ(wrapper->getChildAt(1), a);
  // The wrapper stays an inner matter: callers get the scene they pushed.
  EXPECT_EQ(stack->topScene(), a);
}

TEST_F(SceneStackTest, MessagesNameTheScenesAndAnEmptyPopSaysNothing) {
  auto main = scene("Room1Safe");
  stack->push(main);
  stack->pop();
  // Nothing is left to pop here, so this call adds no message and keeps the count at 0.
  stack->pop();
  EXPECT_EQ(messages, (Lines{"SceneStack.push.Room1Safe", "SceneStack.pop.Room1Safe"}));
  EXPECT_EQ(stack->sceneRecordCount(), 0);
  EXPECT_FALSE(stack->topSceneDisablesBackButton());
}

TEST_F(SceneStackTest, WithExpensiveAnimationPopsFadeBeforeTheyLeave) {
  quorvel::core::Configuration::get().expensiveAnimation = true;
  auto main = scene("Main"), a = scene("A");
  stack->push(main);
  stack->push(a);
  // Lets the fade of the push end; the scene below is hidden at that point and not before.
  for (int i = 0; i < 150; ++i) runtime.advance(1.0 / 60);
  EXPECT_FALSE(main->visible());
  stack->pop();
  // The scene below is shown as soon as the pop starts, because it can be seen through the one
  // fading out.
  EXPECT_TRUE(main->visible());
  EXPECT_EQ(names(), (Lines{"Main", "A"})) << "still fading out";
  // The fade under way would remove A at its end. The new push has to call that off, or the scene
  // now on top would vanish.
  stack->push(a);  // pushed again while it fades: it stays
  for (int i = 0; i < 150; ++i) runtime.advance(1.0 / 60);
  EXPECT_EQ(names(), (Lines{"Main", "A"}));
  EXPECT_EQ(a->alpha(), 1);
}

TEST(ZoomRecordTest, CentredRecordsKeepTheSceneEdgesOutside) {
  struct Case {
    double x, y, scale, centerX, centerY;
  };
  // The offset is the point times (1 - scale): 430 * (1 - 1.5) = -215. At scale 3 about x = 860
  // the scene reaches from -1720 to 860, and about 0 from 0 to 2580, so in both cases it still
  // covers the view from 0 to 860.
  for (const Case c : {Case{430, 270, 1.5, -215, -135}, Case{0, 0, 3, 0, 0}, Case{860, 540, 3, -1720, -1080}}) {
    const ZoomRecord r = ZoomRecord::makeCenteredRecord(c.x, c.y, c.scale, 860, 540);
    EXPECT_EQ(r.centerX, c.centerX);
    EXPECT_EQ(r.centerY, c.centerY);
    EXPECT_EQ(r.scale, c.scale);
    EXPECT_EQ(r.alpha, 1);
  }
}

}  // namespace
