#include "runtime/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "runtime/BackgroundWorker.h"

namespace runtime {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Result<SharedPixels> failed(std::string why) { return Result<SharedPixels>::failure("can't decode picture: " + why); }

void runInBackground(std::function<Result<SharedPixels>()> work, Pictures::Done onComplete) {
  BackgroundWorker::shared().runThen(
      [work = std::move(work)] {
        try {
          return work();
        } catch (const std::exception& error) {
          return failed(error.what());
        }
      },
      std::move(onComplete));
}

}  // namespace

Result<SharedPixels> Pictures::decode(std::span<const std::uint8_t> bytes) {
  static std::once_flag loaders;
  std::call_once(loaders, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

  if (bytes.empty()) return failed("no bytes");
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(std::min<std::size_t>(bytes.size(), INT32_MAX)));
  if (!source) return failed(SDL_GetError());
  Surface decoded(IMG_Load_RW(source, 1), SDL_FreeSurface);
  if (!decoded) return failed(IMG_GetError());
  Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return failed(SDL_GetError());

  auto pixels = std::make_shared<PixelData>(rgba->w, rgba->h);
  if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
  const std::size_t row = std::size_t(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels->at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch, row);
  if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
  return SharedPixels(std::move(pixels));
}

void Pictures::decodeInBackground(Bytes bytes, Done onComplete) {
  runInBackground([bytes = std::move(bytes)] { return decode(bytes); }, std::move(onComplete));
}

void Pictures::readInBackground(std::filesystem::path file, Done onComplete) {
  runInBackground(
      [file = std::move(file)] {
        auto bytes = Files::readBytes(file);
        if (!bytes) return Result<SharedPixels>::failure(bytes.error());
        auto pixels = decode(bytes.value());
        if (!pixels) return Result<SharedPixels>::failure(pixels.error() + " (" + file.string() + ")");
        return pixels;
      },
      std::move(onComplete));
}

SharedPixels Pictures::masked(const PixelData* colour, const PixelData& mask) {
  auto out = std::make_shared<PixelData>(colour ? *colour : PixelData(mask.width, mask.height));
  if (!colour) std::fill(out->rgba.begin(), out->rgba.end(), 0xFF);
  // Rows actually held, should either block be shorter than its size says.
  auto rows = [](const PixelData& p) { return p.width > 0 ? int(p.rgba.size() / (std::size_t(p.width) * 4)) : 0; };
  const int width = std::min(out->width, mask.width);
  const int height = std::min({out->height, mask.height, rows(*out), rows(mask)});
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out->at(x, y)[3] = mask.at(x, y)[0];
  return out;
}

Result<Bytes> Pictures::encodePng(const PixelData& pixels) {
  if (pixels.empty() || pixels.rgba.size() != std::size_t(pixels.width) * std::size_t(pixels.height) * 4)
    return Result<Bytes>::failure("can't encode PNG: no pixels");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(pixels.width);
  image.height = png_uint_32(pixels.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.rgba.data(), 0, nullptr))
    return Result<Bytes>::failure(std::string("can't encode PNG: ") + image.message);
  Bytes png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.rgba.data(), 0, nullptr))
    return Result<Bytes>::failure(std::string("can't encode PNG: ") + image.message);
  png.resize(size);
  return png;
}

}  // namespace runtime
