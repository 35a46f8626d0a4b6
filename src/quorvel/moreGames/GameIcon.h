#pragma once
#include <memory>
#include <string>

#include "runtime/Bitmap.h"

namespace quorvel::moreGames {

// One of the publisher's other games as the more-games screen shows it. A
// new icon is the blank one: white pictures, a blank title and the link "#".
class GameIcon {
 public:
  static constexpr int TITLE_WIDTH = 300;
  static constexpr int TITLE_HEIGHT = 90;
  static constexpr int ICON_SIZE_LARGE = 256;
  static constexpr int ICON_SIZE_SMALL = 180;

  GameIcon();

  std::shared_ptr<runtime::Bitmap> title;
  std::string titleText = " ";
  std::shared_ptr<runtime::Bitmap> icon;
  std::string link = "#";

  void scaleIconForCoverScreen();
};

}  // namespace quorvel::moreGames
