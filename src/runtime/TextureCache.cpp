#include "runtime/TextureCache.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "runtime/Trace.h"

namespace runtime {

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::texture(const SharedPixels& pixels) {
  if (!pixels || pixels->empty()) return nullptr;
  auto found = entries_.find(pixels.get());
  if (found != entries_.end()) {
    // A live entry at this address is these pixels; an expired one held
    // pixels since freed whose memory was reused.
    if (!found->second.pixels.expired()) return found->second.texture;
    SDL_DestroyTexture(found->second.texture);
    entries_.erase(found);
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->width, pixels->height);
  if (!texture) {
    trace("renderer: cannot make a texture of " + std::to_string(pixels->width) + " by " +
          std::to_string(pixels->height) + ": " + SDL_GetError());
    return nullptr;
  }
  if (premultiply_) {
    std::vector<std::uint8_t> rgba = pixels->rgba;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
      for (std::size_t k = 0; k < 3; ++k) rgba[i + k] = std::uint8_t(rgba[i + k] * rgba[i + 3] / 255);
    SDL_UpdateTexture(texture, nullptr, rgba.data(), pixels->width * 4);
  } else {
    SDL_UpdateTexture(texture, nullptr, pixels->rgba.data(), pixels->width * 4);
  }
  entries_.emplace(pixels.get(), Entry{pixels, texture});
  return texture;
}

void TextureCache::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.pixels.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace runtime
