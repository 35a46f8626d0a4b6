#pragma once
#include "quorvel/view/options/Options.h"

namespace quorvel::view::options {

// The options of the cover, with the way back to the main menu.
class MenuOptions : public Options {
 public:
  explicit MenuOptions(viewFramework::ViewContext& context) : Options(context) { bindMainMenu(); }
};

}  // namespace quorvel::view::options
