#pragma once

namespace quorvel::core {

// Store-specific behaviour; nothing to do on the desktop.
class Specifics {
 public:
  void goToFullscreen() {}
};

}  // namespace quorvel::core
