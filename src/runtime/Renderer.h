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
#include "runtime/TextFormat.h"
#include "runtime/TextRasterizer.h"
#include "runtime/TextureCache.h"

namespace runtime {

class DisplayObject;
class Bitmap;
class Shape;
class Stage;
class TextField;

// Draws display trees with an SDL renderer (a window's, or the software
// renderer on a surface): transforms, alpha down the tree, blend modes,
// crop rectangles, shapes, pictures and text.
class Renderer {
 public:
  // Draws with `sdl`, which must outlive this.
  explicit Renderer(SDL_Renderer* sdl);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the stage onto its background when anything changed since the
  // last drawing (or always with `force`); true when it drew.
  bool render(const Stage& stage, bool force = false);
  // Clears to an opaque colour and draws a tree placed by `base`.
  void drawScene(const DisplayObject& root, const Matrix& base, std::uint32_t background);
  // The pixels of the renderer's target: opaque, as on the screen.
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
    SDL_Rect clip{};
  };

  void drawObject(const DisplayObject& o, const State& parent);
  void drawChildren(const DisplayObject& o, const State& state);
  void drawLayer(const DisplayObject& o, const State& state);
  void drawShape(const Shape& shape, const State& s);
  void drawPixels(const SharedPixels& pixels, bool smoothing, const Matrix& m, const State& s);
  void drawText(const TextField& field, const State& s);
  void setClip(const SDL_Rect& clip);
  void fillTriangles(const std::vector<SDL_FPoint>& points, const std::vector<int>& indices, std::uint32_t color,
                     double alpha, const State& s);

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
  void sweep();

  SDL_Renderer* sdl_;
  TextureCache textures_;
  TextureCache premultiplied_;  // for multiply, which wants colour times alpha
  std::unordered_map<const TextField*, TextEntry> texts_;
  std::vector<SDL_Vertex> vertices_;
  SDL_Rect currentClip_{};
  std::uint64_t drawnRevision_ = 0;
  bool bakeAlpha_ = false;
};

}  // namespace runtime
