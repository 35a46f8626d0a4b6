#pragma once
#include <memory>
#include <optional>
#include <string>

#include "MenuFixture.h"
#include "quorvel/core/Configuration.h"
#include "quorvel/scenes/OverlayView.h"
#include "quorvel/view/InGameMenu.h"
#include "runtime/Sound.h"

namespace quorvel::view::testing {

// The menus with a room launched through level selection, its in-game menu
// and a sound library for the options' group volumes.
class InGameFixture : public MenuFixture {
 protected:
  static constexpr double LAUNCH = 0.3;  // the black cover's fade-in and a frame

  InGameFixture() { escapes::Room::setSoundLibrary(&sound); }

  // Launches the level as a level button does and returns its menu.
  std::shared_ptr<InGameMenu> launch(int level, std::optional<level::LevelSelect::Bytes> replay = std::nullopt) {
    if (!context) start();
    auto select = std::make_shared<level::LevelSelect>(*context);
    select->addView(select);
    level::LevelSelect::showRoom(select, level, std::move(replay));
    wait(LAUNCH);
    return level::LevelSelect::currentMenu();
  }
  static scenes::OverlayView& overlay() { return *level::LevelSelect::currentMenu()->screen(); }

  // Sets the simulated SDK's answer (or flag) of that name.
  static void answer(const std::string& name, nlohmann::json value) {
    auto& sdk = com::zub::sdk::extension::ZubSDKInterface::getInstance();
    auto& simulated = dynamic_cast<com::zub::sdk::extension::SimulatedZubSDK&>(sdk.context());
    simulated.patchAnswers({{name, nullptr}});
    simulated.patchAnswers({{name, std::move(value)}});
  }

  static void flag(const std::string& name, nlohmann::json value) {
    auto& sdk = com::zub::sdk::extension::ZubSDKInterface::getInstance();
    dynamic_cast<com::zub::sdk::extension::SimulatedZubSDK&>(sdk.context()).patchAnswers({{"flags", {{name, value}}}});
  }

  runtime::Sound sound;
};

}  // namespace quorvel::view::testing
