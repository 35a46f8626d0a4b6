#pragma once
#include <memory>
#include <unordered_map>

#include "runtime/PixelData.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace runtime {

// One texture for each shared pixel data a renderer draws, made on first use
// and freed once the pixels themselves are gone (at the next sweep).
class TextureCache {
 public:
  // With `premultiply` the textures hold colour times alpha.
  explicit TextureCache(SDL_Renderer* renderer, bool premultiply = false)
      : renderer_(renderer), premultiply_(premultiply) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null for empty pixels or when the renderer refuses (traced).
  SDL_Texture* texture(const SharedPixels& pixels);
  // Frees the textures of pixels that no longer exist.
  void sweep();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const PixelData> pixels;
    SDL_Texture* texture = nullptr;
  };
  SDL_Renderer* renderer_;
  bool premultiply_;
  std::unordered_map<const PixelData*, Entry> entries_;
};

}  // namespace runtime
