#pragma once
#include <array>
#include <memory>

#include "quorvel/viewFramework/ViewController.h"
#include "runtime/Listener.h"
#include "runtime/Point.h"
#include "runtime/TextField.h"

namespace quorvel::scenes {
class OverlayView;
}

namespace quorvel::view {

// The heads-up overlay of a running room: the diamonds counter (opens the
// diamonds screen), the menu (the in-game options), the tip button with the
// tips left and the answers button with the tips spent in this visit. Made
// for every room that level selection shows; it lives as long as that room.
class InGameMenu : public viewFramework::ViewController {
 public:
  static constexpr int NOTICE_PICTURE = 2;

  InGameMenu(viewFramework::ViewContext& context, int level);

  // Offers the rating prompt above the room when the player has not rated,
  // the level is above 3 and the SDK allows it. Called once the room is shown.
  void offerRating();

  // The diamonds found, as "7/15".
  void syncDiamonds();
  // The diamond-found animation from a point on the stage: a diamond flies
  // to the counter while its shines turn and glow. A new run restarts it.
  void diamondAnimation(double originX, double originY);
  // Tips left on the help button, tips spent here on the answers button.
  void flushTipsNum();

  // Spends a tip on the next open step, or explains why not.
  void tipbox();
  // Lists the steps revealed in this visit.
  void viewbox();

  int useUint = 0;  // tips spent through this overlay

  const std::shared_ptr<scenes::OverlayView>& screen() const { return screen_; }
  const std::shared_ptr<runtime::TextField>& diamondsText() const { return diamondsText_; }
  const std::shared_ptr<runtime::TextField>& helpText() const { return helpText_; }
  const std::shared_ptr<runtime::TextField>& answersText() const { return answersText_; }

 private:
  void showNotice();
  void pulseBadge();

  int level_;
  std::shared_ptr<scenes::OverlayView> screen_;
  std::shared_ptr<runtime::TextField> diamondsText_, helpText_, answersText_;
  std::array<runtime::Point, 3> _originalShinePositions;  // shine1, shine2, shine3
  int animationRun_ = 0;  // completions of an earlier run leave the current one alone
  double startTime_ = 0;
  runtime::Listeners listeners_;
};

}  // namespace quorvel::view
