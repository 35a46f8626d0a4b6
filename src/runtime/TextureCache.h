#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/PixelData.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace runtime {

// Textures for the shared pixel data a renderer draws, made on first use and
// freed once the pixels themselves are gone (at the next sweep). Besides the
// plain texture, faded ones hold an alpha baked in, for renderers (the
// software one) that fade textures with an alpha channel slowly; a faded
// texture unused for a whole frame (one sweep to the next) goes at the
// sweep. The plain texture of opaque pixels has no alpha channel: it fades
// fast as it is.
class TextureCache {
 public:
  // With `premultiply` the textures hold colour times alpha.
  explicit TextureCache(SDL_Renderer* renderer, bool premultiply = false)
      : renderer_(renderer), premultiply_(premultiply) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct Texture {
    SDL_Texture* texture = nullptr;  // null for empty pixels or when refused (traced)
    bool opaque = false;             // every pixel of full alpha
  };
  // The pixels as they are, or with their alpha multiplied by alpha / 255.
  // With `steadyOnly` a faded texture is made only for an alpha these pixels
  // were asked for in the frame before too (a fade in progress asks for a
  // new one each frame, not worth a texture): none comes back otherwise.
  Texture texture(const SharedPixels& pixels, std::uint8_t alpha = 255, bool steadyOnly = false);
  // Ends a frame: frees the textures of pixels that no longer exist and the
  // faded textures that were not used since the last sweep.
  void sweep();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Faded {
    std::uint8_t alpha;
    SDL_Texture* texture;
    std::uint64_t frame;  // of its last use
  };
  struct Entry {
    std::weak_ptr<const PixelData> pixels;
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    std::vector<Faded> faded;
    std::vector<Faded> asked;  // alphas asked for without a texture, this frame and the one before
  };
  static constexpr std::size_t kFadedPerPixels = 8;

  SDL_Texture* make(const PixelData& pixels, std::uint8_t alpha, bool opaque);
  static void destroy(Entry& entry);

  SDL_Renderer* renderer_;
  bool premultiply_;
  std::uint64_t frame_ = 0;
  std::unordered_map<const PixelData*, Entry> entries_;
};

}  // namespace runtime
