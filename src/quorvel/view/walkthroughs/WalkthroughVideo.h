#pragma once
#include <memory>
#include <string>

#include "quorvel/viewFramework/ViewController.h"
#include "runtime/Listener.h"
#include "runtime/WebView.h"

namespace quorvel::scenes {
class WalkthroughVideoScreen;
}

namespace quorvel::view::walkthroughs {

// The walkthrough video of one level. On "AppStore" it plays in a web view
// over the screen, from the screen's arrival on the stage until it leaves;
// the Android stores offer a button that opens the video's page instead.
class WalkthroughVideo : public viewFramework::ViewController {
 public:

  // level: 1 to 18, or 666 for the secret room.
  WalkthroughVideo(viewFramework::ViewContext& context, int level);
  ~WalkthroughVideo() override;

  const std::shared_ptr<scenes::WalkthroughVideoScreen>& screen() const { return screen_; }
  const std::string& videoLink() const { return _videoLink; }
  // The web view while one plays (on "AppStore", while the screen is on the stage).
  runtime::WebView* videoView() const { return _videoView.get(); }
  const runtime::WebView::Rect& viewport() const { return viewport_; }

  // The video's address for the level on the running platform; empty for a
  // level without a video.
  static std::string linkFor(int level);

 private:
  void arrived();
  void left();
  void handleResizing();
  void dropVideoView();

  std::string _videoLink;
  std::unique_ptr<runtime::WebView> _videoView;
  runtime::WebView::Rect viewport_;
  std::shared_ptr<scenes::WalkthroughVideoScreen> screen_;
  double closeX_ = 0, closeY_ = 0;  // the close button's place in the design
  runtime::Listeners stageEvents_;
  runtime::Listener resize_;
};

}  // namespace quorvel::view::walkthroughs
