/*
 * Builds a new picture whose opacity comes from the mask's red channel, leaving both inputs as
 * they were.
 */
#include "quorvel/util/packageFormats/MaskedBitmapData.h"

#include <algorithm>
#include <memory>

namespace quorvel::util::packageFormats {

runtime::SharedPixels MaskedBitmapData::make(const runtime::PixelData* colour, const runtime::PixelData& mask) {
  std::shared_ptr<runtime::PixelData> out;
  if (colour) {
    // Copied, because the opacity is written into it below.
    out = std::make_shared<runtime::PixelData>(*colour);
  } else {
    out = std::make_shared<runtime::PixelData>(mask.width, mask.height);
    std::fill(out->rgba.begin(), out->rgba.end(), std::uint8_t(255));
  }
  // A 10x10 picture with an 8x12 mask has 8x10 pixels changed.
  const int w = std::min(out->width, mask.width);
  const int h = std::min(out->height, mask.height);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out->at(x, y)[3] = mask.at(x, y)[0];
  return out;
}

}  // namespace quorvel::util::packageFormats
