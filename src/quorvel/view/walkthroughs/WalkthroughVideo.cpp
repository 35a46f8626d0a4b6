/*
 * Builds a level's video address when the controller is made and ties the web view's life to the
 * screen's time on the stage. Arrival starts listening for resizes and, on the App Store, creates
 * the web view; handleResizing then gives it its address and rectangle and places the close
 * button. Leaving the stage or destroying the controller takes the web view down again.
 */
#include "quorvel/view/walkthroughs/WalkthroughVideo.h"

#include "quorvel/core/Configuration.h"
#include "quorvel/core/GameConstants.h"
#include "quorvel/core/Platform.h"
#include "quorvel/core/Publisher.h"
#include "quorvel/game/GameSkin.h"
#include "quorvel/scenes/WalkthroughVideoScreen.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "runtime/Event.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"

namespace quorvel::view::walkthroughs {

using core::Configuration;
using core::Platform;
using core::Publisher;

std::string WalkthroughVideo::linkFor(int level) {
  std::string_view id;
  // Tested before the range, since the secret level's number is no index into the list of ids.
  if (level == core::GameConstants::SECRET_LEVEL) {
    id = Publisher::YOUTUBE_SPECIAL_ID();
  } else if (level >= 1 && level <= int(Publisher::YOUTUBE_IDS().size())) {
    // Levels count from 1 and the ids from 0: level 1 takes entry 0, level 18 entry 17.
    id = Publisher::YOUTUBE_IDS()[level - 1];
  } else {
    runtime::trace("NOTE(Belvik): no walkthrough video for level " + std::to_string(level));
    return {};
  }
  const std::string_view base = Platform::isAndroid() ? Publisher::VIDEO_WATCH_LINK() : Publisher::VIDEO_EMBED_LINK();
  return std::string(base) + std::string(id);
}

WalkthroughVideo::WalkthroughVideo(viewFramework::ViewContext& context, int level)
    : ViewController(context),
      _videoLink(linkFor(level)),
      screen_(scenes::WalkthroughVideoScreen::create(context.screenPackage())) {
  _view = screen_;
  // Events with another target are ignored, so only the screen's own arrival starts the video.
  stageEvents_ += screen_->addEventListener(runtime::Event::ADDED_TO_STAGE, [this](runtime::Event& event) {
    if (event.target() == screen_.get()) arrived();
  });
  stageEvents_ += screen_->addEventListener(runtime::Event::REMOVED_FROM_STAGE, [this](runtime::Event& event) {
    if (event.target() == screen_.get()) left();
  });
  onTap(screen_->closeButton, [this] { close(); });
  onTap(screen_->watchVideoButton, actionOpenLink(_videoLink));
  // The designed place is read once, before any resize moves the button. handleResizing works from
  // it each time, so repeated resizes don't add up.
  closeX_ = screen_->closeButton->x();
  closeY_ = screen_->closeButton->y();
  screen_->watchVideoButton->changeEnabledState(Platform::isAndroid(), false);
  Publisher::ads().showInterstitial();
}

WalkthroughVideo::~WalkthroughVideo() { dropVideoView(); }

void WalkthroughVideo::arrived() {
  runtime::Stage* stage = screen_->stage();
  if (!stage) return;
  resize_ = stage->addEventListener(runtime::Event::RESIZE, [this](runtime::Event&) { handleResizing(); });
  if (Platform::isAppStore()) {
    dropVideoView();  // one at a time
    _videoView = runtime::WebView::create();
  }
  // This first call is also what shows the web view just created; without it the video would wait
  // for a resize.
  handleResizing();
}

void WalkthroughVideo::left() {
  resize_.reset();
  dropVideoView();
}

// Does nothing when there is no web view, so leaving the stage and then being destroyed may both
// call it.
void WalkthroughVideo::dropVideoView() {
  if (!_videoView) return;
  _videoView->hide();
  _videoView->dispose();
  _videoView.reset();
  viewport_ = {};
}

void WalkthroughVideo::handleResizing() {
  const auto& root = *viewContext().rootContainer();
  const double scale = root.scaleX();
  const auto& configuration = Configuration::get();
  const runtime::Rect visible =
      root.crop().value_or(runtime::Rect{0, 0, double(configuration.gameWidth), double(configuration.gameHeight)});
  if (_videoView) {
    const double closeWidth = screen_->closeButton->width();
    // In screen pixels: the video leaves free a strip on the right as wide as the scaled close
    // button, and the ads' height at the bottom. With a screen 1920 wide, scale 2 and a button 80
    // wide, the video is 1760 wide.
    viewport_ = {0, 0, configuration.screenWidth - scale * closeWidth,
                 configuration.screenHeight - game::GameSkin::calculateAdsSize()};
    _videoView->show(_videoLink, viewport_);
  }
  // In design units: the button moves right by half the extra width and up by half the extra
  // height less the ads. For a 960 by 640 design, a visible 1120 by 720 and ads of 20, that is 80
  // right and 30 up.
  screen_->closeButton->setX(closeX_ + (visible.width - configuration.gameWidth) * 0.5);
  screen_->closeButton->setY(closeY_ -
                             (visible.height - configuration.gameHeight - game::GameSkin::adsSizeNoScale()) * 0.5);
}

}  // namespace quorvel::view::walkthroughs
