#pragma once
#include "runtime/PixelData.h"

namespace quorvel::util::packageFormats {

// A colour picture (or none) joined with a mask whose red channel is the
// opacity (255 opaque, 0 transparent).
class MaskedBitmapData {
 public:
  // The size is the colour picture's, or the mask's without one (a white
  // picture shaped by the mask). A mask of another size sets the opacity over
  // the overlap only; the other pixels keep theirs.
  static runtime::SharedPixels make(const runtime::PixelData* colour, const runtime::PixelData& mask);
};

}  // namespace quorvel::util::packageFormats
