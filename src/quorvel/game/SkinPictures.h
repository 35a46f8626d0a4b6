#pragma once
#include "runtime/PixelData.h"

namespace quorvel::game {

// The skin's own pictures, drawn once and shared for the run.
class SkinPictures {
 public:
  static runtime::SharedPixels focusPoint();
  static runtime::SharedPixels backButton();
  static runtime::SharedPixels dialogueBackground();
  static runtime::SharedPixels portrait();
  static runtime::SharedPixels finger();
};

}  // namespace quorvel::game
