#pragma once
#include <memory>
#include <string>

#include "runtime/DisplayObject.h"

namespace quorvel::game {

// The text renderers of the screen documents, registered by font name.
class GameFonts {
 public:
  // Registers the seven renderers; runs before any document with text is built.
  static void init();

  // The feature family: one line in the font's size and colour, bevelled,
  // shrunk to fit the box's width and centred in it.
  static std::shared_ptr<runtime::DisplayObject> feature(const std::string& text, double width, double height,
                                                         double size);
  // Help texts: wrapped and centred in the box.
  static std::shared_ptr<runtime::DisplayObject> help(const std::string& text, double width, double height);
};

}  // namespace quorvel::game
