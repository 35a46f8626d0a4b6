/*
 * Checks how the view context stacks views, unmanaged objects and overlays, and how controllers
 * live and end with their views. Most tests use a small controller with an empty named sprite, so
 * the stack can be compared as a list of names from bottom to top. The last fixture starts the
 * whole context twice to see when loading the menu package is traced.
 */
#include "quorvel/viewFramework/ViewContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "../view/support/MenuFixture.h"
#include "quorvel/core/Configuration.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/scenes/FinishScreen.h"
#include "quorvel/util/packageFormats/SwfPackage.h"
#include "quorvel/view/Finish.h"
#include "quorvel/viewFramework/ViewController.h"
#include "runtime/Shape.h"

namespace quorvel::viewFramework {
namespace {

// A controller with a plain named view.
class Probe : public ViewController {
 public:
  // The name is what shown() reports, so each probe in a test needs its own.
  Probe(ViewContext& context, const std::string& name) : ViewController(context) {
    _view = runtime::Sprite::create();
    _view->setName(name);
  }
};

class ViewContextTest : public view::testing::MenuFixture {
 protected:
  void SetUp() override {
    // Called from SetUp because start() holds a fatal assertion; if that fails here, GoogleTest
    // skips the test body.
    start();
    context->rootContainer()->removeChildren();  // the cover aside
  }
  std::shared_ptr<Probe> probe(const std::string& name) { return std::make_shared<Probe>(*context, name); }
  static std::shared_ptr<runtime::Sprite> named(const std::string& name) {
    auto sprite = runtime::Sprite::create();
    sprite->setName(name);
    return sprite;
  }
};

TEST_F(ViewContextTest, StartUpKnowsTheScreenAndScalesTheDesignToIt) {
  EXPECT_EQ(core::Configuration::get().screenWidth, 960);
  EXPECT_EQ(core::Configuration::get().screenHeight, 640);
  EXPECT_TRUE(context->screenPackage());
  // The headless stage is 960 by 640, the size at which one design unit is one pixel.
  EXPECT_EQ(context->rootContainer()->scaleX(), 1);
  ASSERT_TRUE(context->rootContainer()->crop());
  EXPECT_GE(context->rootContainer()->crop()->width, core::Configuration::get().gameWidth);
  EXPECT_GE(context->rootContainer()->crop()->height, core::Configuration::get().gameHeight);
}

TEST_F(ViewContextTest, ViewsStackAndCloseShowsTheOneBelow) {
  auto first = probe("first"), second = probe("second");
  first->addView(first);
  first->addView(second);
  EXPECT_EQ(shown(), (std::vector<std::string>{"first", "second"}));
  second->close();
  EXPECT_EQ(shown(), std::vector<std::string>{"first"});
  second->close();  // no longer shown: nothing happens
  EXPECT_EQ(shown(), std::vector<std::string>{"first"});
}

TEST_F(ViewContextTest, RemoveAllViewsKeepsOverlaysAndAControllerGoesOnWorking) {
  auto launcher = probe("launcher");
  launcher->addView(launcher);
  launcher->addUnmanaged(named("notice"));
  launcher->addOverlay(named("black"));
  // Takes away the launcher's own view and the notice as well, yet the launcher must still be able
  // to add objects afterwards. The overlay survives because it lies in a layer of its own.
  launcher->removeAllViews();
  EXPECT_TRUE(shown().empty());
  launcher->addUnmanaged(named("#room"));
  EXPECT_EQ(shown(), std::vector<std::string>{"#room"});
  launcher->addView(probe("cover"));
  launcher->addOverlay(named("panel"));
  EXPECT_EQ(shown(), (std::vector<std::string>{"#room", "cover"}));
  ASSERT_EQ(context->overlayLayer()->numChildren(), 2);
  EXPECT_EQ(context->overlayLayer()->getChildAt(0)->name(), "black");
  // The overlay layer has to come directly after the root container, so that overlays cover the
  // views.
  EXPECT_EQ(context->getChildIndex(context->overlayLayer().get()),
            context->getChildIndex(context->rootContainer().get()) + 1);
}

TEST_F(ViewContextTest, AnUnmanagedObjectStaysWhenItsControllerCloses) {
  auto screen = probe("screen");
  screen->addView(screen);
  screen->addUnmanaged(named("tip"));
  screen->close();
  EXPECT_EQ(shown(), std::vector<std::string>{"tip"});
}

TEST_F(ViewContextTest, AllHandlersRunInBindingOrderEvenWhenOneClosesTheirController) {
  auto screen = probe("screen");
  std::weak_ptr<Probe> weak = screen;
  auto button = named("button");
  static_cast<runtime::Sprite&>(*screen->view()).addChild(button);
  std::vector<int> order;
  screen->onTap(button, [&] { order.push_back(1); });
  // The handler needs a raw pointer: screen is already reset when the tap comes, and a shared
  // pointer stored in the controller's own handler would keep it alive for good.
  screen->onTap(button, [&, raw = screen.get()] {
    order.push_back(2);
    raw->close();
  });
  screen->onTap(button, [&] { order.push_back(3); });
  screen->addView(screen);
  // Leaves the shown view as the controller's only holder, so the close in the second handler
  // gives up the last lasting hold while the third handler is still to run.
  screen.reset();
  tap(button);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(weak.expired()) << "closed: the controller ends once its handlers have run";
  EXPECT_TRUE(shown().empty());
}

TEST_F(ViewContextTest, ActionsOpenViewsAndRunInOrder) {
  auto screen = probe("screen");
  screen->addView(screen);
  // The first call only makes the action; the second pair of parentheses runs it.
  screen->actionAddNewView<view::Finish>()();
  EXPECT_EQ(shown(), (std::vector<std::string>{"screen", "FinishScreen"}));
  std::vector<int> order;
  // The null entry is skipped and does not stop the ones after it.
  ViewController::actionMultiple({[&] { order.push_back(1); }, nullptr, [&] { order.push_back(2); }})();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ViewContextTest, AFeedbackTextIsAPromptLine) {
  auto text = ViewContext::createFeedbackText("Thank you");
  // The line must not take clicks meant for what lies beneath it.
  EXPECT_FALSE(text->mouseEnabled());
  EXPECT_GT(text->width(), 0);
}

// The configuration's debugShowLoadMessages, here from the player's rc file,
// decides whether the menu package's load is traced, as for a room's.
class MenuPackageTraceTest : public view::testing::MenuFixture {
 protected:
  MenuPackageTraceTest() {
    const char* home = std::getenv("HOME");
    // Copied into a string, because the pointer from getenv may no longer hold after setenv.
    home_ = home ? std::optional<std::string>(home) : std::nullopt;
    // The rc file is looked up in the home directory, so the test's own directory takes its place.
    setenv("HOME", storage.path().c_str(), 1);
  }
  ~MenuPackageTraceTest() override {
    if (home_) {
      setenv("HOME", home_->c_str(), 1);
    } else {
      // A variable that was not set is removed again, which is not the same as leaving it empty.
      unsetenv("HOME");
    }
  }
  std::optional<std::string> home_;
};

TEST_F(MenuPackageTraceTest, TheMenuPackageIsTracedOnlyWhenTheConfigurationSays) {
  const std::string menu = core::Platform::resolvePath(game::GameMain::MENU_PACKAGE);
  for (const bool traced : {true, false}) {
    SCOPED_TRACE(traced);
    storage.write(".quor_escape_rc", std::string("debugShowLoadMessages: ") + (traced ? "true" : "false") + "\n");
    // Without this the second pass would find the package already loaded, and a missing trace
    // would prove nothing.
    util::packageFormats::SwfPackage::repository().erase(menu);  // read anew, as at a first start
    // start() puts a new context in the member, so the one from the pass before has to leave the
    // stage first.
    if (context) host.stage().removeChild(context);
    ::testing::internal::CaptureStderr();
    start();
    const std::string log = ::testing::internal::GetCapturedStderr();
    const std::string line = "Loaded " + menu + "\n";
    const auto first = log.find(line);
    EXPECT_EQ(first != std::string::npos, traced) << log;
    if (traced) {
      // The first and the last match are the same place, so the line appears exactly once.
      EXPECT_EQ(first, log.rfind(line)) << "read once, for the screens and the built-in pictures";
    }
  }
}

}  // namespace
}  // namespace quorvel::viewFramework
