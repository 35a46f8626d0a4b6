#pragma once
#include <memory>

#include "runtime/Shape.h"
#include "runtime/Sprite.h"

namespace com::zub::sdk::newCapability {

// The tooltip's background: a left cap, a middle piece stretched to the
// text and a right cap, drawn into the program.
class TextBoxView : public runtime::Sprite {
 public:
  static constexpr double HEIGHT = 40;
  static constexpr double CAP_WIDTH = 12;

  static std::shared_ptr<TextBoxView> create() { return std::make_shared<TextBoxView>(); }
  TextBoxView();

  std::shared_ptr<runtime::Shape> background1;  // left cap
  std::shared_ptr<runtime::Shape> background2;  // middle, one unit wide before stretching
  std::shared_ptr<runtime::Shape> background3;  // right cap
};

}  // namespace com::zub::sdk::newCapability
