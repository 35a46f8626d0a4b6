// Every control a player can tap, at every window size the game is played
// at: it lies inside the window and a click at its middle reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/zub/sdk/newCapability/Evaluate.h"
#include "com/zub/sdk/newCapability/GameAdvice.h"
#include "com/zub/sdk/newCapability/Shop.h"
#include "com/zub/sdk/newCapability/TipBox.h"
#include "com/zub/sdk/newCapability/ViewBox.h"
#include "quorvel/escapes/Actor.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/escapes/LevelNumber.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/scenes/LevelNumberView.h"
#include "quorvel/game/GameSkin.h"
#include "quorvel/view/Bonus.h"
#include "quorvel/view/Cover.h"
#include "quorvel/view/DiamondsTease.h"
#include "quorvel/view/Finish.h"
#include "quorvel/view/GiftDiamonds.h"
#include "quorvel/view/Help.h"
#include "quorvel/view/MoreGames.h"
#include "quorvel/view/LoadSave.h"
#include "quorvel/view/Rate.h"
#include "quorvel/view/SecretRoom.h"
#include "quorvel/view/options/InGameOptions.h"
#include "quorvel/view/options/MenuOptions.h"
#include "quorvel/scenes/WalkthroughsScreen.h"
#include "quorvel/view/walkthroughs/Walkthroughs.h"
#include "quorvel/viewFramework/progressStore/LevelConstants.h"
#include "runtime/TextField.h"
#include "support/InGameFixture.h"

namespace quorvel::view::testing {
namespace {

using runtime::DisplayObject;
using runtime::Rect;

constexpr int kLevelPages = 7;  // six of rooms, then the secret room's

struct WindowSize {
  int width, height;
};

std::string sizeName(const ::testing::TestParamInfo<WindowSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

bool within(const DisplayObject* object, const DisplayObject& container) {
  for (; object; object = object->parent())
    if (object == &container) return true;
  return false;
}

bool inScenes(const DisplayObject* object) {
  for (; object; object = object->parent())
    if (object->name() == "#sceneStack") return true;
  return false;
}

// The object of that name in the room's scene document of that name.
std::shared_ptr<DisplayObject> sceneObject(const escapes::Room& room, const std::string& document,
                                           const std::string& name) {
  for (const auto& scene : room.scenes())
    if (scene->name() == document)
      for (const auto& object : scene->allObjects)
        if (object->name() == name) return object;
  ADD_FAILURE() << "no " << document << "." << name;
  return runtime::Sprite::create();
}

// Every line of words shown under `shown` lies whole inside the window.
void expectWordsInside(runtime::Stage& stage, const DisplayObject& shown) {
  const Rect window{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  const std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& o) {
    if (!o.visible()) return;
    if (o.kind() == DisplayObject::Kind::TextField && !static_cast<const runtime::TextField&>(o).text().empty()) {
      const Rect box = o.bounds(&stage);
      EXPECT_TRUE(box.x >= -0.5 && box.y >= -0.5 && box.right() <= window.width + 0.5 &&
                  box.bottom() <= window.height + 0.5)
          << "the words \"" << static_cast<const runtime::TextField&>(o).text() << "\" at " << box.x << "," << box.y
          << " size " << box.width << "x" << box.height << " are cut by the window's edge";
    }
    if (o.isContainer())
      for (const auto& child : static_cast<const runtime::DisplayObjectContainer&>(o).children()) walk(*child);
  };
  walk(shown);
}

// The controls of what lies under `shown` (the scenes of a room left out:
// their objects may lie under each other as the pictures show them).
// Each lies inside the window and is reached by a click at its middle.
void expectControlsReachable(runtime::Stage& stage, const DisplayObject& shown, const std::string& screen) {
  SCOPED_TRACE(screen);
  const Rect window{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  int controls = 0;
  for (const auto& taker : stage.tapTakers()) {
    if (!within(taker.object, shown) || inScenes(taker.object)) continue;
    ++controls;
    const Rect& r = taker.shown;
    const std::string where = taker.object->name() + " at " + std::to_string(r.x) + "," + std::to_string(r.y) +
                              " size " + std::to_string(r.width) + "x" + std::to_string(r.height);
    EXPECT_FALSE(r.empty()) << where;
    // Whole, not cut by an edge.
    const auto area = taker.object->hitArea();
    const Rect whole = (area ? *area : *taker.object).bounds(&stage);
    EXPECT_TRUE(whole.x >= -0.5 && whole.y >= -0.5 && whole.right() <= window.width + 0.5 &&
                whole.bottom() <= window.height + 0.5)
        << where << " is not inside the window";
    EXPECT_EQ(stage.tapReceiver({r.x + r.width / 2, r.y + r.height / 2}), taker.object) << where << " is not hit";
  }
  EXPECT_GT(controls, 0) << "nothing to tap";
  expectWordsInside(stage, shown);
}

class Layout : public InGameFixture, public ::testing::WithParamInterface<WindowSize> {
 protected:
  Layout() {
    host.stage().setSize(GetParam().width, GetParam().height);
    // Rooms 1 and 2 as the game has them: the dialogue, items, the back button.
    for (int level : {0, 1}) game::Rooms::standIn(game::Rooms::all()[level]);
  }

  void expectReachable(const DisplayObject& shown, const std::string& screen) {
    expectControlsReachable(host.stage(), shown, screen);
  }

  // Shows the view on top, checks it and closes it again.
  void expectReachable(const std::shared_ptr<viewFramework::ViewController>& view, const std::string& screen) {
    view->addView(view);
    wait(runtime::HeadlessHost::FRAME);
    expectReachable(*view->view(), screen);
    view->close();
  }

  void tapAll(const std::vector<std::shared_ptr<DisplayObject>>& objects) {
    for (const auto& object : objects) {
      tap(object);
      wait(1);
    }
  }
};

TEST_P(Layout, EveryControlOfEveryScreenIsInsideTheWindowAndHitAtItsMiddle) {
  start();
  const auto notice = top<com::zub::sdk::newCapability::GameAdvice>();
  if (notice) expectReachable(*notice->view(), "start-up notice");
  wait(2 * com::zub::sdk::newCapability::GameAdvice::PICTURE_SECONDS + runtime::HeadlessHost::FRAME);
  expectReachable(*context->rootContainer()->children().back(), "cover");

  viewFramework::ViewContext& c = *context;
  expectReachable(std::make_shared<options::MenuOptions>(c), "options from the cover");
  for (int page = 1; page <= kLevelPages; ++page)
    expectReachable(std::make_shared<LevelSelect>(c, page), "level selection page " + std::to_string(page));
  expectReachable(std::make_shared<LoadSave>(c, [] {}, [] {}), "load or reset");
  expectReachable(std::make_shared<com::zub::sdk::newCapability::Shop>(c), "shop");
  expectReachable(std::make_shared<Rate>(c), "rate");
  expectReachable(std::make_shared<com::zub::sdk::newCapability::Evaluate>(c), "rating prompt");
  expectReachable(std::make_shared<SecretRoom>(c), "secret-room door");
  expectReachable(std::make_shared<DiamondsTease>(c), "diamonds tease");
  expectReachable(std::make_shared<Finish>(c), "finish");
  expectReachable(std::make_shared<Bonus>(c), "bonus");
  expectReachable(std::make_shared<Help>(c), "help");
  expectReachable(std::make_shared<MoreGames>(c), "more games");
  {
    auto walkthroughs = std::make_shared<walkthroughs::Walkthroughs>(c);
    walkthroughs->addView(walkthroughs);
    for (int page = 1; page <= viewFramework::progressStore::LevelConstants::WALKTHROUGH_PAGE_COUNT; ++page) {
      wait(runtime::HeadlessHost::FRAME);
      expectReachable(*walkthroughs->view(), "walkthroughs page " + std::to_string(page));
      tap(walkthroughs->screen()->rightButton);
    }
    walkthroughs->close();
  }

  // A room: room 1 with its dialogue at the start, then room 2 zoomed in
  // with an item held.
  launch(1);
  wait(1);  // the black cover gone
  ASSERT_TRUE(LevelSelect::currentRoom());
  expectReachable(*LevelSelect::currentRoom(), "room 1 with its dialogue");
  launch(2);
  wait(1);
  const auto room = LevelSelect::currentRoom();
  ASSERT_TRUE(room);

  tapAll({sceneObject(*room, "Room2Main", "fire"), sceneObject(*room, "Room2Fire", "bucket")});
  ASSERT_EQ(room->inventory().items().size(), 1u);
  ASSERT_TRUE(room->backButtonShown());
  expectReachable(*room, "room 2 zoomed in, an item held");
  // The first slot of the inventory lies clear of the level number's box.
  const Rect number = room->levelNumber().view()->bounds(&host.stage());
  const Rect slot = room->inventory().items().front()->bounds(&host.stage());
  EXPECT_TRUE(number.intersected(slot).empty()) << "the first item lies under the level number at " << slot.y;

  expectReachable(std::make_shared<options::InGameOptions>(c), "options from the room");
  expectReachable(std::make_shared<com::zub::sdk::newCapability::TipBox>(c), "tip box");
  expectReachable(std::make_shared<com::zub::sdk::newCapability::ViewBox>(
                      c, std::vector<com::zub::sdk::newCapability::ViewBox::Answer>{{"Open the bookcase", 1}}),
                  "view box");
  expectReachable(std::make_shared<GiftDiamonds>(c, room), "gift diamonds");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, Layout,
                         ::testing::Values(WindowSize{960, 640}, WindowSize{1136, 640}, WindowSize{1024, 768},
                                           WindowSize{1280, 800}, WindowSize{1920, 1080},
                                           WindowSize{800, 480}),  // the smallest window
                         sizeName);

// A room played at 960 by 640, then the window made 1136 by 640 while an
// item flies into the inventory: the room goes on where it was, and its
// parts stand where the layout for the new size puts them.
class ResizeInARoom : public InGameFixture {
 protected:
  ResizeInARoom() { game::Rooms::standIn(game::Rooms::all()[0]); }
};

TEST_F(ResizeInARoom, KeepsTheRoomsStateAndLaysItsPartsOutForTheNewSize) {
  launch(1);
  wait(1);
  const auto room = LevelSelect::currentRoom();
  ASSERT_TRUE(room);

  for (int line = 0; line < 3; ++line) tap(room->actor()->background());
  tap(sceneObject(*room, "Room1Main", "bookCase"));
  wait(1);
  tap(sceneObject(*room, "Room1Bookcase", "flashlight"));
  wait(1);
  tap(room->inventory().items().front());  // selected
  tap(sceneObject(*room, "Room1Bookcase", "battery"));  // flies in while the window changes
  ASSERT_EQ(room->inventory().items().size(), 2u);
  const auto battery = room->inventory().items().back();
  ASSERT_LT(battery->alpha(), 1);

  const auto top = room->sceneStack().topScene();
  const int depth = room->sceneStack().sceneRecordCount();
  const auto selected = room->inventory().selectedItem();
  const std::string line = room->actor()->line();
  const bool talking = room->actor()->shownOnStage();
  const auto replay = room->replay();

  host.stage().setSize(1136, 640);
  wait(runtime::HeadlessHost::FRAME);
  EXPECT_EQ(core::Configuration::get().screenWidth, 1136);
  EXPECT_EQ(LevelSelect::currentRoom(), room);
  EXPECT_EQ(room->sceneStack().topScene(), top);
  EXPECT_EQ(room->sceneStack().sceneRecordCount(), depth);
  EXPECT_EQ(room->inventory().items().size(), 2u);
  EXPECT_EQ(room->inventory().selectedItem(), selected);
  EXPECT_EQ(room->actor()->line(), line);
  EXPECT_EQ(room->actor()->shownOnStage(), talking);
  EXPECT_EQ(room->replay(), replay);
  wait(2);
  EXPECT_EQ(battery->alpha(), 1) << "the item's arrival stopped half way";

  // 1136 by 640 with the advert strip: the scene at 560 / 540 with the crop
  // (18.5, 100, 999, 610); the back button 100 above the strip; the
  // inventory column and the menu button by the right edge.
  auto& stack = room->sceneStack();
  EXPECT_DOUBLE_EQ(stack.scaleX(), 560.0 / 540);
  EXPECT_DOUBLE_EQ(stack.scaleY(), 560.0 / 540);
  ASSERT_TRUE(stack.crop());
  EXPECT_NEAR(stack.crop()->x, 18.5, 1e-9);
  EXPECT_NEAR(stack.crop()->y, 100, 1e-9);
  EXPECT_NEAR(stack.crop()->width, 999, 1e-9);
  EXPECT_NEAR(stack.crop()->height, 610, 1e-9);
  // The room lies at the window's corner in window pixels.
  EXPECT_EQ(room->localToGlobal({0, 0}), (runtime::Point{0, 0}));
  EXPECT_NEAR(room->backButton()->y(), 460, 1e-6);
  EXPECT_NEAR(room->inventory().x(), 1136 - 300, 1e-6);
  EXPECT_NEAR(overlay().buttonMenu->x(), 1136 - 185, 1e-6);
  EXPECT_NEAR(room->levelNumber().view()->x(), 1136 - 100, 1e-6);
  expectControlsReachable(host.stage(), *room, "room 1 after the resize");
}

}  // namespace
}  // namespace quorvel::view::testing
