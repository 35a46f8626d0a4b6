#pragma once
#include "quorvel/view/options/Options.h"

namespace quorvel::view::options {

// The options of the in-game menu, with the way back to the main menu.
class InGameOptions : public Options {
 public:
  explicit InGameOptions(viewFramework::ViewContext& context) : Options(context) { bindMainMenu(); }
};

}  // namespace quorvel::view::options
