#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "quorvel/viewFramework/ViewController.h"

namespace quorvel::escapes {
class Room;
}
namespace quorvel::scenes {
class LevelSelectScreen;
}
namespace quorvel::view {
class InGameMenu;
}

namespace quorvel::view::level {

class LevelButton;

// Level selection: seven pages of three level buttons (page 7 holds only
// the secret room's button, level 19), and the launch of every room.
//
// The launch under way and the room shown are the session's. showRoom fades
// a black cover in, builds the room, shows it in place of
// all views and listens to it: every "roomChanged" stores the replay,
// "found" records the diamond, and "roomFinished" marks the progress and goes
// on to the next room, the finish screen or level selection.
class LevelSelect : public viewFramework::ViewController {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using RoomPtr = std::shared_ptr<escapes::Room>;

  static constexpr int PAGE_COUNT = 7;
  static constexpr int BUTTONS_PER_PAGE = 3;
  static constexpr double SECRET_PAGE_BUTTON_X = 415;
  static constexpr double COVER_FADE = 0.25;
  // The language file's line that tells that a saved game could not be
  // continued to its end.
  static constexpr const char* LOAD_FAILED_LINE = "mLoadFailed";
  // A room not ready this long after the fade-in is given up.
  static constexpr double ROOM_TIMEOUT = 10;

  // Shows `page` when it is above 0, else the page the progress store gives.
  explicit LevelSelect(viewFramework::ViewContext& context, int page = -1);

  // Launches the room of `level` (1 to 18, 666; 19 goes back to the level
  // selection), replaying `replay` into it once shown. The controller's
  // operations change the screen, also after its own view is gone. While a
  // launch is under way, further launches are refused. `showAds` has no
  // effect in this edition.
  static void showRoom(const std::shared_ptr<viewFramework::ViewController>& controller, int level,
                       std::optional<Bytes> replay = std::nullopt, bool showAds = false);
  // The room shown last, or none; disposed when the next one is ready.
  static RoomPtr currentRoom();
  // The in-game menu of that room, or none.
  static std::shared_ptr<InGameMenu> currentMenu();
  // Whether a launch is waiting for its fade or its room.
  static bool launching();
  // Ends the run's room and any launch under way (a restart of the game).
  static void endRun();
  // Tells `observer` of every room as it is shown, before a chosen replay
  // runs in it (the script driver follows the game's rooms with it).
  static void setRoomShownObserver(std::function<void(const RoomPtr&)> observer);

  int page() const { return page_; }
  const std::array<std::unique_ptr<LevelButton>, BUTTONS_PER_PAGE>& buttons() const { return buttons_; }
  const std::shared_ptr<scenes::LevelSelectScreen>& screen() const { return screen_; }
  ~LevelSelect() override;

 private:
  void showPage(int page);
  void moveToPage(int page);
  double homeX(int button) const;
  void onLevelClicked(const LevelButton& button);

  std::shared_ptr<scenes::LevelSelectScreen> screen_;
  std::array<std::unique_ptr<LevelButton>, BUTTONS_PER_PAGE> buttons_;
  int page_ = 1;
  bool arrowsEnabled_ = true;
};

}  // namespace quorvel::view::level
