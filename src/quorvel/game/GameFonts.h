#pragma once
#include <memory>
#include <string>

#include "quorvel/util/packageFormats/SwfPackage.h"
#include "runtime/DisplayObject.h"
#include "runtime/PixelData.h"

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
  // A menu picture with its caption written on: the line of the caption's
  // key in the active language (its fallback words when the language has
  // none), bold, as large as fits its place, centred there.
  static runtime::SharedPixels caption(const runtime::PixelData& picture,
                                       const util::packageFormats::SwfPackage::Caption& caption);
};

}  // namespace quorvel::game
