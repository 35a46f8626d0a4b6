#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "runtime/BitmapFilter.h"
#include "runtime/BlendMode.h"
#include "runtime/Matrix.h"
#include "runtime/PixelData.h"
#include "runtime/PixelRect.h"
#include "runtime/TextFormat.h"
#include "runtime/TextRasterizer.h"
#include "runtime/TextureCache.h"

namespace runtime {

class DisplayObject;
class Shape;
class Stage;
class TextField;

// Draws display trees with an SDL renderer (a window's, or the software
// renderer on a surface): transforms, alpha down the tree, blend modes,
// crop rectangles, shapes, pictures and text.
//
// A frame keeps the last one and draws again only what the stage marked as
// damaged: the tree clipped to each damaged rectangle. Within a rectangle
// the drawing is listed first and then trimmed: what an opaque picture or
// fill above covers is left out. The software renderer's own surface keeps
// its pixels from frame to frame, so it is drawn into directly; other
// renderers draw into a kept texture that is then copied whole to their
// output.
class Renderer {
 public:
  // Draws with `sdl`, which must outlive this.
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the stage's damage (all of it the first time, after the output
  // changed size, or with `force`) and leaves the frame on the output for
  // presenting; false when nothing was to draw.
  bool render(Stage& stage, bool force = false);
  // The output areas the last render drew.
  const std::vector<PixelRect>& drawnAreas() const { return drawn_; }
  // Whether the output holds its pixels between frames, so that showing
  // the drawn areas is enough (the software renderer).
  bool outputKeepsFrame() const { return software_; }
  // The pixels of the renderer's output: opaque, as on the screen.
  PixelData readPixels();

  // A subtree drawn into new pixels of that size through `matrix` (the
  // object's own place and scale ignored) over transparency. Works
  // headless; an empty size gives empty pixels.
  static PixelData drawToPixels(const DisplayObject& source, int width, int height, const Matrix& matrix = {});

  SDL_Renderer* sdl() const { return sdl_; }

 private:
  struct State {
    Matrix matrix;
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
    PixelRect clip;  // where to draw: the area and the crops above
    PixelRect view;  // where it can be seen: the output and the crops above
  };
  // One drawing call of an area's list, with the pixels it may touch
  // (`bounds`) and those it surely covers with opaque colour (`opaque`),
  // both within its clip.
  struct Item {
    enum class Kind : std::uint8_t { Fill, Copy, Geometry };
    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool multiply = false;
    bool dim = false;       // a black fill of some alpha
    bool left = false;      // left out: covered
    bool smoothing = false;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
    PixelRect clip, bounds, opaque;
    SDL_Rect rect{};  // Fill
    SDL_Texture* texture = nullptr;  // Copy, or a textured Geometry
    SDL_FRect dst{};  // Copy when it is one call (not cut into blits)
    std::size_t first = 0, count = 0;  // blits (Copy) or vertices (Geometry)
    std::size_t firstIndex = 0, indexCount = 0;  // Geometry
  };
  struct Blit {
    SDL_Rect src, dst;
  };
  // What one area's drawing lists.
  struct Pass {
    std::vector<Item> items;
    std::vector<Blit> blits;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void clear();
  };

  void drawArea(const DisplayObject& root, const Matrix& base, const std::uint32_t* background, const PixelRect& area);
  void collect(const DisplayObject& o, const State& parent, Pass& pass);
  void collectChildren(const DisplayObject& o, const State& state, Pass& pass);
  void collectLayer(const DisplayObject& o, const State& state, Pass& pass);
  void collectShape(const Shape& shape, const State& s, Pass& pass);
  void collectPixels(const SharedPixels& pixels, bool smoothing, const Matrix& m, const State& s, Pass& pass);
  struct Scaling;
  SDL_Texture* scaledPicture(const SharedPixels& pixels, const TextureCache::Texture& source, bool premultiplied,
                             std::uint8_t baked, bool smoothing, const Scaling& scaling, const PixelRect& view,
                             PixelRect& seen);
  void collectText(const TextField& field, const State& s, Pass& pass);
  void collectTriangles(const std::vector<SDL_FPoint>& points, const std::vector<int>& indices, std::uint32_t color,
                        double alpha, const State& s, Pass& pass);
  // Leaves out what opaque items above cover; true when the background
  // under everything is covered as well.
  static bool trim(Pass& pass, const PixelRect& area);
  bool dim(const Item& item);
  void emit(const Pass& pass);
  void setClip(const PixelRect& clip);
  bool ensureKeptFrame(int w, int h);
  void sweep();

  // What a text field's pixels depend on, to redraw them only on change.
  struct TextSnapshot {
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    std::vector<TextFormat> formats;
    std::vector<BitmapFilter> filters;
    double width = 0, height = 0;
    std::uint32_t borderColor = 0;
    bool border = false, wordWrap = false;
    double scale = 1;
    static TextSnapshot of(const TextField& field, double scale);
    friend bool operator==(const TextSnapshot&, const TextSnapshot&) = default;
  };
  struct TextEntry {
    std::weak_ptr<const DisplayObject> field;
    TextSnapshot snapshot;
    TextRasterizer::Raster raster;
  };
  const TextRasterizer::Raster& rasterOf(const TextField& field, double scale);

  // A picture scaled as it is shown, the part of it that can be seen: drawn
  // from it as it is, a picture shows the same in every area drawn (the
  // renderer's own clipping of a scaled picture shifts it by part of a
  // pixel), and blends without scaling again.
  struct ScaledPicture {
    std::weak_ptr<const PixelData> pixels;
    bool premultiplied = false, smoothing = false, opaque = false;
    std::uint8_t baked = 255;  // the alpha baked into its source
    double scaleX = 0, scaleY = 0;
    int flip = 0;
    PixelRect seen;  // the part shown, on the output
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // the texture's
    std::uint64_t used = 0;     // the pass it was last drawn in
  };
  template <class Drop>
  void dropScaledPictures(Drop drop);
  std::unordered_map<const PixelData*, std::vector<ScaledPicture>> scaled_;
  std::uint64_t passes_ = 0;  // of the areas drawn, counted

  SDL_Renderer* sdl_;
  TextureCache textures_;
  TextureCache premultiplied_;  // for multiply, which wants colour times alpha
  std::unordered_map<const TextField*, TextEntry> texts_;
  Pass pass_;
  std::vector<SDL_Texture*> frameTextures_;  // layers, freed when the frame is done
  std::vector<PixelRect> drawn_;
  SDL_Texture* black_ = nullptr;  // for dims
  int blackWidth_ = 0, blackHeight_ = 0;
  SDL_Texture* kept_ = nullptr;  // the last frame, for an output that does not keep it
  int keptWidth_ = 0, keptHeight_ = 0;
  bool keptValid_ = false;
  PixelRect currentClip_{0, 0, -1, -1};
  bool software_ = false;
  bool bakeAlpha_ = false;
};

}  // namespace runtime
