#pragma once
#include <memory>

#include "runtime/Listener.h"
#include "runtime/Sprite.h"

namespace quorvel {

namespace viewFramework {
class ViewContext;
}

// The first display object of the game. Once on the stage it selects the
// store platform, adds the root view context as its only child (which
// finishes start-up), paints the stage black and traces the name of every
// tapped object. While it lives, the runtime's gaining and losing the player
// reach the publisher's SDK facade.
class Main : public runtime::Sprite {
 public:
  static std::shared_ptr<Main> create();
  Main();

  // None until Main has reached the stage.
  const std::shared_ptr<viewFramework::ViewContext>& viewContext() const { return viewContext_; }

 private:
  void onAddedToStage();

  std::shared_ptr<viewFramework::ViewContext> viewContext_;
  runtime::Listener added_;
  runtime::Listener taps_;
  runtime::Listeners activity_;
};

}  // namespace quorvel
