#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"
#include "runtime/Listener.h"

namespace quorvel::scenes {
class CoverScreen;
}

namespace quorvel::view {

// The title screen: the first view of the run and the screen under every
// return to the main menu. Play opens level selection; the bag asks the
// publisher's SDK for the gift-code exchange. It listens for the more-games
// catalogue's "sync" until the first one comes, and then only stops.
class Cover : public viewFramework::ViewController {
 public:
  static constexpr double FADE_IN = 0.5;

  explicit Cover(viewFramework::ViewContext& context);

  // True at the start of a run (the session's); the first cover clears it,
  // and when it first reaches the stage it fades in and opens the start-up
  // notice. A new run sets it again.
  static bool firstCover();
  static void setFirstCover(bool first);

  const std::shared_ptr<scenes::CoverScreen>& screen() const { return screen_; }

 private:
  void addNotice();
  void fadeIn();

  std::shared_ptr<scenes::CoverScreen> screen_;
  runtime::Listener arrival_;
  runtime::Listener catalogueSync_;
};

}  // namespace quorvel::view
