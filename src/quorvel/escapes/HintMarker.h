#pragma once
#include <memory>

#include "quorvel/export/InteractiveSprite.h"

namespace quorvel::escapes {

// A pulsing marker over the object the player should tap next, "#marker".
// It draws nothing itself (the skin gives it its picture and pulse) and
// never takes taps. It stands at the centre of its target's tap region, as
// the topmost child of the region's parent.
class HintMarker : public export_::InteractiveSprite {
 public:
  static std::shared_ptr<HintMarker> create(const std::shared_ptr<runtime::DisplayObject>& target);
  explicit HintMarker(const std::shared_ptr<runtime::DisplayObject>& target);

  std::shared_ptr<runtime::DisplayObject> target() const { return target_.lock(); }
  // Changes the shown state with its fade, then places the marker again.
  void setEnabled(bool v) override;

 private:
  void place();

  std::weak_ptr<runtime::DisplayObject> target_;  // the marker may live below it
};

}  // namespace quorvel::escapes
