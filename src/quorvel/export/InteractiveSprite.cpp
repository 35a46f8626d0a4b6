/*
 * Shows and hides scene objects and passes each change on to their followers. The shown state
 * flips at once, while opacity and visibility may lag behind in a fade. Start values have to be
 * set first, since a fade runs between 0 and the start opacity.
 */
#include "quorvel/export/InteractiveSprite.h"

#include "quorvel/util/Duration.h"
#include "runtime/Bitmap.h"
#include "runtime/Runtime.h"

namespace quorvel::export_ {

void InteractiveSprite::setStartAlpha(double a) {
  startAlpha_ = a;
  setAlpha(a);
}

void InteractiveSprite::setEnabledStartState(bool v) {
  enabled_ = v;
  setVisible(v);
}

void InteractiveSprite::changeEnabledState(bool v, bool animated) {
  if (v != enabled_) {
    enabled_ = v;
    setMouseEnabled(enabled_ && buttonMode());
    if (animated) {
      auto& tweener = runtime::Runtime::instance().tweener();
      auto self = shared();
      tweener.stop(self);
      const double to = v ? startAlpha_ : 0;
      const double seconds = util::Duration::spriteFade();
      if (seconds <= 0) {
        // A fade of no length ends at once where the fade would have ended.
        setAlpha(to);
        setVisible(enabled_);
      } else {
        setAlpha(v ? 0 : startAlpha_);
        setVisible(true);
        std::weak_ptr<DisplayObject> weak = self;
        tweener.to(self, seconds, {{"alpha", to}}, {.onComplete = [this, weak] {
                     // Reads the state at the end of the fade, not the v it began with.
                     if (weak.lock()) setVisible(enabled_);
                   }});
      }
    } else {
      // Restores the opacity that an earlier fade-out left at 0; visibility alone hides here.
      setAlpha(startAlpha_);
      setVisible(enabled_);
    }
  }
  if (followers_.empty()) return;
  // Copied: a follower's change may relink the lists.
  const Followers followers = followers_;
  for (const auto& weak : followers) {
    auto follower = weak.lock();
    // Skipping followers already in state v ends the recursion when two objects follow each other.
    if (!follower || follower->enabled_ == v) continue;
    if (animated)
      follower->setEnabled(v);
    else
      follower->changeEnabledState(v, false);
  }
}

void InteractiveSprite::dispose() {
  for (const auto& child : children())
    if (auto picture = std::dynamic_pointer_cast<runtime::Bitmap>(child)) picture->setPixels(nullptr);
  removeChildren();
  followers_.clear();
}

}  // namespace quorvel::export_
