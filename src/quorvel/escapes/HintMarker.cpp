/*
 * Keeps a marker centred on its target's tap region and on top of that region's siblings, placing
 * it again on each change of its enabled state.
 */
#include "quorvel/escapes/HintMarker.h"

namespace quorvel::escapes {

std::shared_ptr<HintMarker> HintMarker::create(const std::shared_ptr<runtime::DisplayObject>& target) {
  auto marker = std::make_shared<HintMarker>(target);
  // Placed here, not in the constructor, because place() passes shared(), which needs the object
  // to be owned already.
  marker->place();
  return marker;
}

HintMarker::HintMarker(const std::shared_ptr<runtime::DisplayObject>& target) : target_(target) {
  setName("#marker");
  setEnabledStartState(false);
  setMouseEnabled(false);
  setMouseChildren(false);
}

void HintMarker::setEnabled(bool v) {
  InteractiveSprite::setEnabled(v);
  place();
}

void HintMarker::place() {
  const auto target = target_.lock();
  if (!target) return;
  const auto area = target->hitArea();
  const runtime::DisplayObject& reference = area ? *area : *target;
  setPosition(reference.x() + reference.width() / 2, reference.y() + reference.height() / 2);
  if (auto* parent = reference.parent()) {
    parent->addChild(shared());
  } else if (auto* own = this->parent()) {
    // A region without a parent has no place to mark, so the marker leaves its own.
    own->removeChild(shared());
  }
}

}  // namespace quorvel::escapes
