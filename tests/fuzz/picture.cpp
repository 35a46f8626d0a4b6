// A picture file, as packages and the more-games icons hand it over: the
// decoder, and a mask made of what it gives.
#include <cstdint>

#include "runtime/Pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto decoded = runtime::Pictures::decode({data, size});
  if (decoded) {
    const runtime::PixelData& pixels = *decoded.value();
    if (pixels.rgba.size() != std::size_t(pixels.width) * std::size_t(pixels.height) * 4) __builtin_trap();
    runtime::Pictures::masked(&pixels, pixels);
  }
  return 0;
}
