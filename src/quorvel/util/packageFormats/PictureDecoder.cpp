/*
 * Decodes a picture file held in memory through SDL_image, converts it to 8-bit RGBA and copies it
 * into the runtime's own pixel type.
 */
#include "quorvel/util/packageFormats/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>

namespace quorvel::util::packageFormats {

runtime::SharedPixels PictureDecoder::decode(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.empty() || bytes.size() > std::size_t(INT_MAX)) {
    error = bytes.empty() ? "empty picture file" : "picture file too large";
    return nullptr;
  }
  // The stream reads the caller's bytes in place and takes their length as an int, hence the limit
  // above.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  // The 1 makes SDL_image close the stream, on failure too.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load_RW(stream, 1), SDL_FreeSurface);
  if (!loaded) {
    error = IMG_GetError();
    return nullptr;
  }
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) {
    error = SDL_GetError();
    return nullptr;
  }
  auto pixels = std::make_shared<runtime::PixelData>(rgba->w, rgba->h);
  const std::size_t row = std::size_t(rgba->w) * 4;
  SDL_LockSurface(rgba.get());
  // Copied row by row, since the surface's pitch may be larger than 4 bytes per pixel.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels->at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch, row);
  SDL_UnlockSurface(rgba.get());
  return pixels;
}

}  // namespace quorvel::util::packageFormats
