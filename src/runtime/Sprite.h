#pragma once
#include <memory>

#include "runtime/DisplayObjectContainer.h"

namespace runtime {

// The plain container, base of the game's own display classes.
class Sprite : public DisplayObjectContainer {
 public:
  static std::shared_ptr<Sprite> create() { return std::make_shared<Sprite>(); }
  // Public so that derived classes can be made with std::make_shared; always
  // hold display objects by std::shared_ptr.
  Sprite() = default;
};

}  // namespace runtime
