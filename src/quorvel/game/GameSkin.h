#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "quorvel/escapes/Skin.h"
#include "runtime/Bitmap.h"
#include "runtime/Rect.h"

namespace quorvel::game {

// This game's look: scales and places the room's parts for the screen,
// keeps a strip free for the advert banner and gives the back button, the
// hint marker and the dialogue box their pictures.
class GameSkin : public escapes::Skin {
 public:
  // A scale and crop for one display object.
  struct Fit {
    double scaleX = 1;
    double scaleY = 1;
    runtime::Rect crop;
  };

  GameSkin();

  // s: how much the 960 by 640 design is scaled for the screen.
  static double calculateGeneralScale();
  // The advert strip in design units (80, or 0 without one) and in pixels.
  static double adsSizeNoScale();
  static double calculateAdsSize();
  // How far a full-screen layout at scale z moves up for the strip.
  static double fullScreenWithAdsOffset(double z);
  // The screen height above the advert strip.
  static double availableHeight();

  // The scene stack fitted to the screen beside the inventory column.
  static Fit sceneStackFit();
  static runtime::Rect inventoryCrop();

  // Whether the advert banner shows, asked of the publisher's SDK: lent by
  // the screens' layer for the session (without it, the banner shows).
  static void setBannerQuery(std::function<bool()> query);

  // The x of the answers button plus 20, kept for the free-tip screen
  // (the session's; 0 until a skin places the button).
  static std::int32_t _game_font2_X();

 private:
  static void attachPicture(runtime::DisplayObjectContainer& target, const std::string& name,
                            const std::shared_ptr<runtime::DisplayObject>& picture, int index = -1);

  std::shared_ptr<runtime::Bitmap> finger_;
};

}  // namespace quorvel::game
