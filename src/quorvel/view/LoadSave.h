#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"

namespace quorvel::scenes {
class LoadSaveScreen;
}

namespace quorvel::view {

// The prompt shown when a level has a saved game: load continues it, reset
// starts the room afresh, back returns to the screen below. The prompt is
// closed before either callback runs.
class LoadSave : public viewFramework::ViewController {
 public:
  LoadSave(viewFramework::ViewContext& context, Handler onLoad, Handler onReset);

  const std::shared_ptr<scenes::LoadSaveScreen>& screen() const { return screen_; }

 private:
  Handler choice(Handler callback);

  std::shared_ptr<scenes::LoadSaveScreen> screen_;
};

}  // namespace quorvel::view
