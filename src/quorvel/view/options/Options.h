#pragma once
#include <memory>

#include "quorvel/viewFramework/ViewController.h"

namespace quorvel::scenes {
class OptionsScreen;
}

namespace quorvel::view::options {

// The switches of sound effects, music and the expensive animation. A tap
// stores the switched value and applies it at once: the sound and music
// groups' volume (playing sounds go on, only muted), and the animation tier
// of Duration. The values live in the progress store only.
class Options : public viewFramework::ViewController {
 public:
  explicit Options(viewFramework::ViewContext& context);

  const std::shared_ptr<scenes::OptionsScreen>& screen() const { return screen_; }

 protected:
  // Binds the main-menu button: every view goes, then a new cover shows.
  void bindMainMenu();

 private:
  void showMarks();

  std::shared_ptr<scenes::OptionsScreen> screen_;
};

}  // namespace quorvel::view::options
