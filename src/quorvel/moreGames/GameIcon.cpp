/*
 * Makes a complete icon from plain white pictures, so that a game without its own pictures can
 * still be shown.
 */
#include "quorvel/moreGames/GameIcon.h"

namespace quorvel::moreGames {

namespace {

std::shared_ptr<runtime::Bitmap> white(int width, int height) {
  auto pixels = std::make_shared<runtime::PixelData>(width, height);
  std::fill(pixels->rgba.begin(), pixels->rgba.end(), std::uint8_t(0xFF));
  return runtime::Bitmap::create(std::move(pixels));
}

}  // namespace

GameIcon::GameIcon() : title(white(TITLE_WIDTH, TITLE_HEIGHT)), icon(white(ICON_SIZE_LARGE, ICON_SIZE_LARGE)) {}

// Sets both sides, so a picture that isn't square is fitted into the small square as well.
void GameIcon::scaleIconForCoverScreen() {
  icon->setWidth(ICON_SIZE_SMALL);
  icon->setHeight(ICON_SIZE_SMALL);
  icon->setSmoothing(true);
}

}  // namespace quorvel::moreGames
