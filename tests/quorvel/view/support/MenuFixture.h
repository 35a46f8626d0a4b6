#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/TempDirectory.h"
#include "com/zub/sdk/extension/SimulatedZubSDK.h"
#include "com/zub/sdk/extension/ZubSDKCallEvent.h"
#include "com/zub/sdk/extension/ZubSDKInterface.h"
#include "com/zub/sdk/newCapability/GameAdvice.h"
#include "quorvel/core/Platform.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/game/GameMain.h"
#include "quorvel/game/Rooms.h"
#include "quorvel/scenes/TestRoomMain.h"
#include "quorvel/view/Cover.h"
#include "quorvel/view/level/LevelSelect.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Files.h"
#include "runtime/HeadlessHost.h"
#include "runtime/Stage.h"

namespace quorvel::view::testing {

// A room for every level: the safe is diamond 0, the key is the exit.
class FixtureRoom : public escapes::Room {
 public:
  FixtureRoom(Package package, int seed) : Room(std::move(package), seed, false) {
    main = createScene<scenes::TestRoomMain>();
    actionDiamond(0, main->safe);
    actionExit(main->key);
    startRoom(main);
  }
  std::shared_ptr<scenes::TestRoomMain> main;
};

// The menus on a headless stage with the game's data, a fresh progress store
// and the simulated SDK's default answers; records the SDK calls made.
class MenuFixture : public ::testing::Test {
 protected:
  using ProgressStore = viewFramework::progressStore::ProgressStore;
  using LevelSelect = level::LevelSelect;
  using Object = std::shared_ptr<runtime::DisplayObject>;

  MenuFixture() {
    runtime::Files::setStorageDirectory(storage.path());
    core::Platform::setApplicationDirectory(DRELMOOR_BUILD_DIR);
    core::Platform::init(core::Platform::APP_STORE);
    // The fixture room stands in for every room of the game.
    for (game::RoomEntry room : game::Rooms::all()) {
      room.build = &game::RoomEntry::buildWith<FixtureRoom>;
      room.sounds = nullptr;
      game::Rooms::standIn(room);
    }
    auto& sdk = com::zub::sdk::extension::ZubSDKInterface::getInstance();
    dynamic_cast<com::zub::sdk::extension::SimulatedZubSDK&>(sdk.context())
        .setAnswers(com::zub::sdk::extension::SimulatedZubSDK::defaultAnswers());
    sdkCalls_ = sdk.addEventListener(com::zub::sdk::extension::ZubSDKCallEvent::NATIVE_CALL, [this](runtime::Event& e) {
      auto& call = static_cast<com::zub::sdk::extension::ZubSDKCallEvent&>(e);
      if (call.function != "zub_log") sdkCalls.push_back(call.describe());
    });
  }
  ~MenuFixture() override {
    LevelSelect::endRun();
    if (context) host.stage().removeChild(context);
    context.reset();
    host.wait(0);
    runtime::Files::setStorageDirectory({});
  }

  // The root view context on the stage, with its first cover shown.
  void start() {
    context = viewFramework::ViewContext::create();
    host.stage().addChild(context);
    wait(runtime::HeadlessHost::FRAME);
    ASSERT_TRUE(context->ready());
  }

  // As start(), once the first cover's start-up notice has closed itself.
  void startPastNotice() {
    start();
    wait(2 * com::zub::sdk::newCapability::GameAdvice::PICTURE_SECONDS + runtime::HeadlessHost::FRAME);
  }

  void wait(double seconds) { host.wait(seconds); }
  void tap(const Object& target) { host.runtime().deliverMouseUp(*target); }
  // A click on the middle of an object as it stands now, in stage pixels.
  void clickOn(const Object& object) {
    const runtime::Rect bounds = object->bounds(&host.stage());
    host.click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  }

  // The views and unmanaged objects shown, bottom to top, by name.
  std::vector<std::string> shown() const {
    std::vector<std::string> names;
    for (const auto& child : context->rootContainer()->children()) names.push_back(child->name());
    return names;
  }
  // The topmost view of that kind.
  template <class T>
  std::shared_ptr<T> top() const {
    const auto& children = context->rootContainer()->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if (auto found = std::dynamic_pointer_cast<T>(*child)) return found;
    return nullptr;
  }
  static std::shared_ptr<FixtureRoom> room() {
    return std::dynamic_pointer_cast<FixtureRoom>(LevelSelect::currentRoom());
  }
  // The calls of this name made, with their arguments.
  int callsOf(const std::string& call) const { return int(std::count(sdkCalls.begin(), sdkCalls.end(), call)); }

  quorvel::testing::TempDirectory storage;
  runtime::HeadlessHost host{960, 640};
  std::shared_ptr<viewFramework::ViewContext> context;
  std::vector<std::string> sdkCalls;

 private:
  runtime::Listener sdkCalls_;
};

}  // namespace quorvel::view::testing
