/*
 * Builds the offer for one level; accepting it stacks a WalkthroughVideo above and adds a listener
 * to that video's close button, so that one tap dismisses both.
 */
#include "quorvel/view/Watch.h"

#include "quorvel/language/Language.h"
#include "quorvel/scenes/WalkthroughVideoScreen.h"
#include "quorvel/scenes/WatchScreen.h"
#include "quorvel/view/walkthroughs/WalkthroughVideo.h"
#include "quorvel/viewFramework/ViewContext.h"

namespace quorvel::view {

Watch::Watch(viewFramework::ViewContext& context, int level)
    : ViewController(context), _level(level), screen_(scenes::WatchScreen::create(context.screenPackage())) {
  _view = screen_;
  screen_->addChild(viewFramework::ViewContext::createFeedbackText(language::Language::shared().getText("feedbackWatch")));
  onTap(screen_->laterButton, [this] { close(); });
  onTap(screen_->watchButton, [this] { watch(); });
}

void Watch::watch() {
  auto video = std::make_shared<walkthroughs::WalkthroughVideo>(viewContext(), _level);
  // The video's own close runs first, then this offer goes too.
  video->onTap(video->screen()->closeButton, [offer = weak_from_this()] {
    // Held weakly: the video's button does not keep the offer alive, and a tap after the offer has
    // gone does nothing.
    if (const auto self = offer.lock()) self->close();
  });
  addView(video);
}

}  // namespace quorvel::view
