#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/Listener.h"
#include "runtime/Rect.h"
#include "runtime/Sprite.h"

namespace quorvel::util::packageFormats {
class IPackage;
}
namespace quorvel::export_ {
class ExporterSupportSound;
}

namespace quorvel::viewFramework {

class ViewController;

// The root display object of the game: it finishes start-up, holds the menu
// package and owns everything shown, in two layers. The view layer (inside
// rootContainer, in the 960 by 640 design units of the menus) holds views
// and unmanaged objects in the order they were added, the last on top; the
// overlay layer above it holds overlays in screen pixels. Lives for the run.
class ViewContext : public runtime::Sprite {
 public:
  using Package = std::shared_ptr<util::packageFormats::IPackage>;
  using Object = std::shared_ptr<runtime::DisplayObject>;

  // Needs the current runtime and an initialised platform. Start-up: the
  // game's language, fonts and configuration, the screen size, the menu and
  // music sounds, the stored switches, then (once the menu package has
  // loaded, on a later turn) the root layout and the first cover.
  static std::shared_ptr<ViewContext> create();
  ~ViewContext() override;

  // The menu screens' resource package; every screen document is built with it.
  const Package& screenPackage() const { return screenPackage_; }
  // Scaled by the screen scale and clipped to the screen, the design centred
  // across it.
  const std::shared_ptr<runtime::Sprite>& rootContainer() const { return rootContainer_; }
  const std::shared_ptr<runtime::Sprite>& overlayLayer() const { return overlayLayer_; }
  // Whether the first cover has been shown (the menu package has loaded).
  bool ready() const { return ready_; }

  // Lays everything out again for the stage's size, as a window resize
  // does: the root container, the shown views and the unmanaged objects
  // (the room's parts by its skin). Nothing shown is rebuilt.
  void followStageSize();
  // The part of the design shown on screen, in design units: the root
  // container's crop.
  runtime::Rect visibleRect() const;
  // Where a control designed at x by the 960-wide layout's right edge
  // stands: moved with the visible rectangle's right edge, and never
  // further right than its width allows.
  double alongRightEdge(double designedX, double width) const;

  // What this layer lends the layers below for the session: the publisher's
  // item-name label to the inventories and its banner flag to the skin.
  static void lendServices();

  // The language file's line that tells that progress cannot be saved now.
  static constexpr const char* SAVE_TROUBLE_LINE = "mCannotSave";

  // A prompt line that a caller adds to its screen document.
  static Object createFeedbackText(const std::string& text);

 private:
  friend class ViewController;

  ViewContext() = default;
  void startUp();
  void applyStoredSwitches();
  void layOut();
  void placeUnmanaged(runtime::DisplayObject& object) const;
  void showFirstCover();
  void tellSaveTrouble();

  void addView(const std::shared_ptr<ViewController>& controller);
  void addUnmanaged(const Object& object);
  void addOverlay(const Object& object);
  void close(const ViewController& controller);
  void removeAllViews();

  Package screenPackage_;
  std::shared_ptr<runtime::Sprite> rootContainer_ = runtime::Sprite::create();
  std::shared_ptr<runtime::Sprite> overlayLayer_ = runtime::Sprite::create();
  std::vector<std::shared_ptr<ViewController>> controllers_;  // those whose views are shown
  std::vector<std::shared_ptr<const export_::ExporterSupportSound>> soundTables_;
  runtime::Listener resize_;
  bool ready_ = false;
  bool saveTroubleWaiting_ = false;
};

}  // namespace quorvel::viewFramework
