#pragma once
#include <zlib.h>

#include <cstdint>
#include <string_view>
#include <vector>

// Small picture files that once cost the decoder gigabytes, seconds or an
// endless loop, made byte by byte.
namespace testsupport {

using PictureBytes = std::vector<std::uint8_t>;

inline void appendBigEndian(PictureBytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(std::uint8_t(value >> shift));
}

// A PNG chunk: length, type, data and the CRC of type and data.
inline void appendPngChunk(PictureBytes& bytes, std::string_view type, const PictureBytes& data) {
  appendBigEndian(bytes, std::uint32_t(data.size()));
  PictureBytes typed(type.begin(), type.end());
  typed.insert(typed.end(), data.begin(), data.end());
  bytes.insert(bytes.end(), typed.begin(), typed.end());
  appendBigEndian(bytes, std::uint32_t(crc32(0, typed.data(), uInt(typed.size()))));
}

// The PNG signature and a valid header chunk of an 8-bit RGBA picture of
// that size, and nothing more (33 bytes).
inline PictureBytes pngHeader(std::uint32_t width, std::uint32_t height) {
  PictureBytes bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PictureBytes header;
  appendBigEndian(header, width);
  appendBigEndian(header, height);
  header.insert(header.end(), {8, 6, 0, 0, 0});
  appendPngChunk(bytes, "IHDR", header);
  return bytes;
}

// A whole PNG file that claims that size and holds a few bytes of pixels.
inline PictureBytes pngClaiming(std::uint32_t width, std::uint32_t height) {
  PictureBytes bytes = pngHeader(width, height);
  appendPngChunk(bytes, "IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
  appendPngChunk(bytes, "IEND", {});
  return bytes;
}

// A one-pixel PNG that ends just inside a text chunk of that length (41
// bytes).
inline PictureBytes pngCutInsideText(std::uint32_t length = 4000) {
  PictureBytes bytes = pngHeader(1, 1);
  appendBigEndian(bytes, length);
  bytes.insert(bytes.end(), {'t', 'E', 'X', 't'});
  return bytes;
}

// A 20-byte picture of another format (binary PPM) that claims to be
// 65535 by 65535.
inline PictureBytes otherFormatOfHugeSize() {
  constexpr std::string_view text = "P6\n65535 65535\n255\n\x01";
  return PictureBytes(text.begin(), text.end());
}

// The JPEG with the size in its frame header replaced.
inline PictureBytes jpegResized(PictureBytes jpeg, std::uint16_t width, std::uint16_t height) {
  for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] != 0xFF || jpeg[i + 1] < 0xC0 || jpeg[i + 1] > 0xC2) continue;  // baseline or progressive frame
    jpeg[i + 5] = std::uint8_t(height >> 8), jpeg[i + 6] = std::uint8_t(height);
    jpeg[i + 7] = std::uint8_t(width >> 8), jpeg[i + 8] = std::uint8_t(width);
    break;
  }
  return jpeg;
}

}  // namespace testsupport
