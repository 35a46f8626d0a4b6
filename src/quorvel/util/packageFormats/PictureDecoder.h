#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "runtime/PixelData.h"

namespace quorvel::util::packageFormats {

// Turns a whole PNG or JPEG file in memory into pixels. The one place where
// packages meet picture decoding.
class PictureDecoder {
 public:
  // The pixels, or none with `error` saying why.
  static runtime::SharedPixels decode(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace quorvel::util::packageFormats
