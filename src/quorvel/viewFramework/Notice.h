#pragma once
#include <memory>
#include <string>

#include "runtime/Sprite.h"

namespace quorvel::viewFramework {

class ViewContext;

// A short line of text over everything on the screen for a few seconds:
// what the player must know but need not answer. It takes no taps.
class Notice {
 public:
  static constexpr double SECONDS = 5;
  static constexpr const char* NAME = "#notice";

  Notice() = delete;

  // Shows the line of `key` from the language file in the context's overlay
  // layer, centred on the screen; it goes by itself.
  static std::shared_ptr<runtime::Sprite> show(ViewContext& context, const std::string& key);
};

}  // namespace quorvel::viewFramework
