/*
 * Turns shared pixels into SDL textures and finds them again by the pixels' address, with a weak
 * pointer in the entry telling whether that address still means the same pixels. A request looks
 * for the entry, then for a texture with the asked alpha, and converts the pixels only when one is
 * missing. The frame counter dates the requests and moves on only in sweep, so sweep has to run
 * once a frame.
 */
#include "runtime/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "runtime/Trace.h"

namespace runtime {

TextureCache::~TextureCache() {
  // SDL frees a renderer's textures along with the renderer, so the cache must be destroyed first.
  for (auto& [key, entry] : entries_) destroy(entry);
}

void TextureCache::destroy(Entry& entry) {
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  for (const Faded& f : entry.faded) SDL_DestroyTexture(f.texture);
}

// Pixels with an alpha channel are ARGB8888, opaque ones have none
// (XRGB8888): the formats the software renderer blends fastest, the second
// also at an alpha of its own without a pass over the pixels.
SDL_Texture* TextureCache::make(const PixelData& pixels, std::uint8_t alpha, bool opaque) {
  const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  // The software renderer's streaming texture is its surface: the pixels are
  // converted straight into it, in one pass. Other renderers keep a copy of
  // a streaming texture's pixels, so they get theirs through an update.
  SDL_RendererInfo info{};
  const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  const int access = software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, access, pixels.width, pixels.height);
  if (!texture) {
    trace("renderer: cannot make a texture of " + std::to_string(pixels.width) + " by " +
          std::to_string(pixels.height) + ": " + SDL_GetError());
    return nullptr;
  }
  const int pitch = pixels.width * 4;
  const std::uint8_t* source = pixels.rgba.data();
  std::vector<std::uint8_t> faded;
  if (premultiply_ || alpha != 255) {
    faded = pixels.rgba;
    // A pixel of alpha 128 faded by 128 gets 128 * 128 / 255 = 64. Premultiplied, its colour 200
    // then becomes 200 * 64 / 255 = 50: the colour takes the new alpha, so the fade is in it too.
    for (std::size_t i = 0; i < faded.size(); i += 4) {
      unsigned a = faded[i + 3] * alpha / 255u;
      faded[i + 3] = std::uint8_t(a);
      if (premultiply_)
        for (std::size_t k = 0; k < 3; ++k) faded[i + k] = std::uint8_t(faded[i + k] * a / 255u);
    }
    source = faded.data();
  }
  void* target = nullptr;
  int targetPitch = 0;
  // A failed lock falls through to the update below. The locked rows may be longer than the
  // picture's, hence targetPitch.
  if (software && SDL_LockTexture(texture, nullptr, &target, &targetPitch) == 0) {
    SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, source, pitch, format, target, targetPitch);
    SDL_UnlockTexture(texture);
    return texture;
  }
  std::vector<std::uint8_t> converted(pixels.rgba.size());
  SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, source, pitch, format, converted.data(), pitch);
  SDL_UpdateTexture(texture, nullptr, converted.data(), pitch);
  return texture;
}

TextureCache::Texture TextureCache::texture(const SharedPixels& pixels, std::uint8_t alpha, bool steadyOnly) {
  if (!pixels || pixels->empty()) return {};
  auto found = entries_.find(pixels.get());
  // An expired entry at this address held pixels since freed whose memory
  // was reused.
  if (found != entries_.end() && found->second.pixels.expired()) {
    destroy(found->second);
    entries_.erase(found);
    found = entries_.end();
  }
  if (found == entries_.end()) {
    bool opaque = true;
    for (std::size_t i = 3; opaque && i < pixels->rgba.size(); i += 4) opaque = pixels->rgba[i] == 255;
    SDL_Texture* texture = make(*pixels, 255, opaque && !premultiply_);
    if (!texture) return {};
    // The entry refers to the pixels weakly, so the cache never keeps them alive and sweep can
    // tell when they are gone.
    found = entries_.emplace(pixels.get(), Entry{pixels, texture, opaque, {}, {}}).first;
  }
  Entry& entry = found->second;
  if (alpha == 255) return {entry.texture, entry.opaque};

  for (Faded& f : entry.faded)
    if (f.alpha == alpha) {
      f.frame = frame_;
      return {f.texture, false};
    }
  if (steadyOnly) {
    auto asked = std::find_if(entry.asked.begin(), entry.asked.end(), [&](const Faded& f) { return f.alpha == alpha; });
    // Asked for in frame 7 and again in frame 8, an alpha is steady as 7 + 1 == 8; two requests
    // within frame 8 are not enough. This has to be read before the request is dated anew below.
    const bool steady = asked != entry.asked.end() && asked->frame + 1 == frame_;
    if (asked == entry.asked.end()) entry.asked.push_back({alpha, nullptr, frame_});
    else asked->frame = frame_;
    if (!steady) return {};
  }
  SDL_Texture* texture = make(*pixels, alpha, false);
  if (!texture) return {};
  // At the limit the texture whose last use is oldest makes room.
  if (entry.faded.size() == kFadedPerPixels) {
    auto oldest = std::min_element(entry.faded.begin(), entry.faded.end(),
                                   [](const Faded& a, const Faded& b) { return a.frame < b.frame; });
    SDL_DestroyTexture(oldest->texture);
    entry.faded.erase(oldest);
  }
  entry.faded.push_back({alpha, texture, frame_});
  return {texture, false};
}

void TextureCache::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.pixels.expired()) {
      destroy(it->second);
      it = entries_.erase(it);
      continue;
    }
    // Requests of the ending frame must survive, as the next frame is compared with them.
    std::erase_if(it->second.asked, [this](const Faded& f) { return f.frame + 1 < frame_; });
    std::erase_if(it->second.faded, [this](const Faded& f) {
      if (f.frame == frame_) return false;
      SDL_DestroyTexture(f.texture);
      return true;
    });
    ++it;
  }
  // This comes last, since the tests above compare with the frame that is ending.
  ++frame_;
}

}  // namespace runtime
