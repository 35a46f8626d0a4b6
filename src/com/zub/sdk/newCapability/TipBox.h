#pragma once
#include "com/zub/sdk/newCapability/StepBox.h"

namespace com::zub::sdk::newCapability {

// The tip: reveals the current room's first open step and shows it. The
// step stays revealed even when the box is closed at once.
class TipBox : public StepBox {
 public:
  explicit TipBox(quorvel::viewFramework::ViewContext& context);
};

}  // namespace com::zub::sdk::newCapability
