#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "runtime/Files.h"
#include "runtime/PixelData.h"
#include "runtime/Result.h"

namespace runtime {

// Picture files to pixels and back: PNG and JPEG decoding (also on the
// background worker), masks, and PNG encoding.
class Pictures {
 public:
  using Done = std::function<void(Result<SharedPixels>)>;

  // The largest picture decoded: no side longer than MAX_SIDE and no more
  // than MAX_PIXELS in all (64 MB of pixels). Larger ones are refused from
  // their header, before anything is allocated for them.
  static constexpr int MAX_SIDE = 8192;
  static constexpr long MAX_PIXELS = 4096L * 4096L;

  // Decodes a whole PNG or JPEG file held in memory; any other format, a
  // picture beyond the limits or without pixels, and a truncated or damaged
  // file give an error at once.
  static Result<SharedPixels> decode(std::span<const std::uint8_t> bytes);
  // Decodes on the background worker; onComplete runs exactly once, on the
  // main thread, with the pixels or the error.
  static void decodeInBackground(Bytes bytes, Done onComplete);
  // Reads and decodes a picture file on the background worker, as above.
  static void readInBackground(std::filesystem::path file, Done onComplete);

  // A picture whose opacity is the mask's red channel (255 opaque). The size
  // is the colour picture's, or the mask's when there is none, which gives a
  // white picture shaped by the mask. A mask of another size sets the opacity
  // over the overlap only; the other pixels keep theirs.
  static SharedPixels masked(const PixelData* colour, const PixelData& mask);

  static Result<Bytes> encodePng(const PixelData& pixels);
};

}  // namespace runtime
