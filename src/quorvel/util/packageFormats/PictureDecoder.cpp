#include "quorvel/util/packageFormats/PictureDecoder.h"

#include "runtime/Pictures.h"

namespace quorvel::util::packageFormats {

runtime::SharedPixels PictureDecoder::decode(std::span<const std::uint8_t> bytes, std::string& error) {
  auto decoded = runtime::Pictures::decode(bytes);
  if (!decoded) {
    error = decoded.error();
    return nullptr;
  }
  return decoded.value();
}

}  // namespace quorvel::util::packageFormats
