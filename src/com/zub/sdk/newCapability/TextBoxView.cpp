/*
 * Draws the three background pieces as plain rectangles of equal height, leaving them all at x 0
 * for the owner to place.
 */
#include "com/zub/sdk/newCapability/TextBoxView.h"

namespace com::zub::sdk::newCapability {

namespace {

constexpr std::uint32_t FILL = 0x1E1A16;
constexpr double FILL_ALPHA = 0.85;

std::shared_ptr<runtime::Shape> piece(const char* name, double width) {
  auto shape = runtime::Shape::create();
  shape->setName(name);
  shape->drawRect({0, 0, width, TextBoxView::HEIGHT}, FILL, FILL_ALPHA);
  return shape;
}

}  // namespace

// The middle piece is drawn one unit wide so that its horizontal scale equals its width: scale 102
// makes it 102 wide.
TextBoxView::TextBoxView()
    : background1(piece("background1", CAP_WIDTH)),
      background2(piece("background2", 1)),
      background3(piece("background3", CAP_WIDTH)) {
  setName("TextBoxView");
  addChild(background1);
  addChild(background2);
  addChild(background3);
}

}  // namespace com::zub::sdk::newCapability
