#include "runtime/Renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/Bitmap.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/Trace.h"
#include "runtime/Triangulator.h"

namespace runtime {
namespace {

SDL_BlendMode sdlBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Add: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    default: return SDL_BLENDMODE_BLEND;
  }
}

Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
  return out;
}

SDL_Rect pixelRect(const Rect& r) {
  int left = int(std::floor(r.x)), top = int(std::floor(r.y));
  return {left, top, int(std::ceil(r.right())) - left, int(std::ceil(r.bottom())) - top};
}

bool axisAligned(const Matrix& m) { return m.b == 0 && m.c == 0; }

std::uint8_t byte(double unit) { return std::uint8_t(std::clamp(std::lround(unit * 255), 0L, 255L)); }

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), textures_(sdl), premultiplied_(sdl, true) {
  // The software renderer fades a texture far slower than it blends one
  // whose alpha is baked in.
  SDL_RendererInfo info{};
  bakeAlpha_ = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool Renderer::render(const Stage& stage, bool force) {
  if (!force && stage.revision() == drawnRevision_) return false;
  drawScene(stage, {}, stage.backgroundColor());
  drawnRevision_ = stage.revision();
  return true;
}

void Renderer::drawScene(const DisplayObject& root, const Matrix& base, std::uint32_t background) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, (background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF, 255);
  currentClip_ = {0, 0, -1, -1};
  setClip({0, 0, w, h});
  SDL_RenderClear(sdl_);
  drawObject(root, State{base, 1, BlendMode::Normal, {0, 0, w, h}});
  sweep();
}

PixelData Renderer::readPixels() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  PixelData out(std::max(w, 0), std::max(h, 0));
  if (out.empty()) return out;
  SDL_RenderSetClipRect(sdl_, nullptr);
  currentClip_ = {0, 0, -1, -1};
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0)
    trace(std::string("renderer: cannot read the pixels back: ") + SDL_GetError());
  for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return out;
}

PixelData Renderer::drawToPixels(const DisplayObject& source, int width, int height, const Matrix& matrix) {
  if (width <= 0 || height <= 0) return {};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sdl) {
    trace(std::string("renderer: cannot draw into pixels: ") + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return PixelData(width, height);
  }
  SDL_FillRect(surface, nullptr, 0);
  {
    Renderer renderer(sdl);
    SDL_Rect all{0, 0, width, height};
    renderer.currentClip_ = {0, 0, -1, -1};
    renderer.setClip(all);
    // The source's own place, alpha and blend are left out; a crop still
    // scrolls and clips its content.
    Matrix content = matrix;
    if (const auto& crop = source.crop()) content = matrix * translation(-crop->x, -crop->y);
    renderer.drawChildren(source, State{content, 1, BlendMode::Normal, all});
  }
  SDL_DestroyRenderer(sdl);

  PixelData out(width, height);
  for (int y = 0; y < height; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, std::size_t(width) * 4,
                out.at(0, y));
  SDL_FreeSurface(surface);
  // Blending onto transparency leaves colour times alpha: take it back out.
  for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
    unsigned a = out.rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (std::size_t k = 0; k < 3; ++k) out.rgba[i + k] = std::uint8_t(std::min(255u, (out.rgba[i + k] * 255u + a / 2) / a));
  }
  return out;
}

void Renderer::drawObject(const DisplayObject& o, const State& parent) {
  if (!o.visible() || o.alpha() <= 0) return;
  State state = parent;
  state.matrix = parent.matrix * o.localMatrix();
  state.alpha = parent.alpha * o.alpha();
  // Add and multiply pass down the subtree: each part blends on its own.
  if (o.blendMode() == BlendMode::Add || o.blendMode() == BlendMode::Multiply) state.blend = o.blendMode();
  if (o.blendMode() == BlendMode::Layer && state.alpha < 1) return drawLayer(o, state);
  drawChildren(o, state);
}

void Renderer::drawChildren(const DisplayObject& o, const State& given) {
  State state = given;
  // The local matrix already scrolls the content; the crop clips it.
  if (const auto& crop = o.crop()) {
    state.clip = intersect(state.clip, pixelRect(state.matrix.apply(*crop)));
    if (state.clip.w <= 0 || state.clip.h <= 0) return;
  }
  switch (o.kind()) {
    case DisplayObject::Kind::Container:
      for (const auto& child : static_cast<const DisplayObjectContainer&>(o).children()) drawObject(*child, state);
      break;
    case DisplayObject::Kind::Shape:
      drawShape(static_cast<const Shape&>(o), state);
      break;
    case DisplayObject::Kind::Bitmap: {
      const auto& bitmap = static_cast<const Bitmap&>(o);
      drawPixels(bitmap.pixels(), bitmap.smoothing(), state.matrix, state);
      break;
    }
    case DisplayObject::Kind::TextField:
      drawText(static_cast<const TextField&>(o), state);
      break;
  }
}

// A layer with alpha below 1 is drawn whole into its own texture first, so
// that its parts don't show through each other.
void Renderer::drawLayer(const DisplayObject& o, const State& state) {
  SDL_Rect area = intersect(state.clip, pixelRect(state.matrix.apply(o.localBounds())));
  if (area.w <= 0 || area.h <= 0) return;
  SDL_Texture* layer = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
  if (!layer) {
    trace(std::string("renderer: cannot make a layer: ") + SDL_GetError());
    return drawChildren(o, state);
  }
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_SetRenderTarget(sdl_, layer);
  currentClip_ = {0, 0, -1, -1};
  SDL_Rect all{0, 0, area.w, area.h};
  setClip(all);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
  SDL_RenderClear(sdl_);
  drawChildren(o, State{translation(-area.x, -area.y) * state.matrix, 1, BlendMode::Normal, all});
  SDL_SetRenderTarget(sdl_, previous);
  currentClip_ = {0, 0, -1, -1};
  setClip(state.clip);

  SDL_SetTextureBlendMode(layer, sdlBlend(state.blend));
  SDL_SetTextureAlphaMod(layer, byte(state.alpha));
  SDL_RenderCopy(sdl_, layer, nullptr, &area);
  SDL_DestroyTexture(layer);
}

void Renderer::setClip(const SDL_Rect& clip) {
  if (clip.x == currentClip_.x && clip.y == currentClip_.y && clip.w == currentClip_.w && clip.h == currentClip_.h)
    return;
  SDL_RenderSetClipRect(sdl_, &clip);
  currentClip_ = clip;
}

void Renderer::fillTriangles(const std::vector<SDL_FPoint>& points, const std::vector<int>& indices,
                             std::uint32_t color, double alpha, const State& s) {
  if (indices.empty()) return;
  std::uint8_t a = byte(alpha);
  SDL_Color c{std::uint8_t((color >> 16) & 0xFF), std::uint8_t((color >> 8) & 0xFF), std::uint8_t(color & 0xFF), a};
  if (s.blend == BlendMode::Multiply)
    c = {std::uint8_t(c.r * a / 255), std::uint8_t(c.g * a / 255), std::uint8_t(c.b * a / 255), a};
  vertices_.clear();
  for (const SDL_FPoint& p : points) vertices_.push_back({p, c, {0, 0}});
  SDL_SetRenderDrawBlendMode(sdl_, sdlBlend(s.blend));
  SDL_RenderGeometry(sdl_, nullptr, vertices_.data(), int(vertices_.size()), indices.data(), int(indices.size()));
}

void Renderer::drawShape(const Shape& shape, const State& s) {
  setClip(s.clip);
  const Matrix& m = s.matrix;
  auto toScreen = [&](double x, double y) {
    Point p = m.apply(Point{x, y});
    return SDL_FPoint{float(p.x), float(p.y)};
  };
  std::vector<SDL_FPoint> points;
  std::vector<int> indices;
  for (const Shape::Fill& fill : shape.fills()) {
    double alpha = s.alpha * fill.alpha;
    if (alpha <= 0) continue;
    points.clear();
    indices.clear();
    const Rect& r = fill.rect;
    switch (fill.form) {
      case Shape::Fill::Form::Rect:
        if (axisAligned(m)) {
          Rect box = m.apply(r);
          SDL_FRect rect{float(box.x), float(box.y), float(box.width), float(box.height)};
          std::uint8_t a = byte(alpha), k = s.blend == BlendMode::Multiply ? a : 255;
          SDL_SetRenderDrawBlendMode(sdl_, sdlBlend(s.blend));
          SDL_SetRenderDrawColor(sdl_, std::uint8_t(((fill.color >> 16) & 0xFF) * k / 255),
                                 std::uint8_t(((fill.color >> 8) & 0xFF) * k / 255),
                                 std::uint8_t((fill.color & 0xFF) * k / 255), a);
          SDL_RenderFillRectF(sdl_, &rect);
          continue;
        }
        points = {toScreen(r.x, r.y), toScreen(r.right(), r.y), toScreen(r.right(), r.bottom()),
                  toScreen(r.x, r.bottom())};
        indices = {0, 1, 2, 0, 2, 3};
        break;
      case Shape::Fill::Form::Circle: {
        float scale = float(std::sqrt(std::abs(m.determinant())));
        auto outline = Triangulator::circle(float(r.x + r.width / 2), float(r.y + r.height / 2), float(r.width / 2), scale);
        for (const auto& p : outline) points.push_back(toScreen(p.x, p.y));
        for (int i = 1; i + 1 < int(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
        break;
      }
      case Shape::Fill::Form::Polygon: {
        std::vector<Triangulator::Point> outline;
        for (const Point& p : fill.points) {
          outline.push_back({float(p.x), float(p.y)});
          points.push_back(toScreen(p.x, p.y));
        }
        indices = Triangulator::polygon(outline);
        break;
      }
    }
    fillTriangles(points, indices, fill.color, alpha, s);
  }
}

void Renderer::drawPixels(const SharedPixels& pixels, bool smoothing, const Matrix& m, const State& s) {
  bool multiply = s.blend == BlendMode::Multiply;
  std::uint8_t alpha = byte(s.alpha);
  bool baked = bakeAlpha_ && alpha < 255;
  TextureCache::Texture found = (multiply ? premultiplied_ : textures_).texture(pixels, baked ? alpha : 255);
  SDL_Texture* texture = found.texture;
  if (!texture) return;
  setClip(s.clip);
  std::uint8_t a = baked ? 255 : alpha, k = multiply ? a : 255;
  bool solid = found.opaque && alpha == 255 && s.blend == BlendMode::Normal;
  SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : sdlBlend(s.blend));
  SDL_SetTextureScaleMode(texture, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  double w = pixels->width, h = pixels->height;
  if (axisAligned(m)) {
    double x0 = m.tx, x1 = m.tx + m.a * w, y0 = m.ty, y1 = m.ty + m.d * h;
    SDL_FRect dst{float(std::min(x0, x1)), float(std::min(y0, y1)), float(std::abs(x1 - x0)), float(std::abs(y1 - y0))};
    int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureColorMod(texture, k, k, k);
    if (flip)
      SDL_RenderCopyExF(sdl_, texture, nullptr, &dst, 0, nullptr, SDL_RendererFlip(flip));
    else
      SDL_RenderCopyF(sdl_, texture, nullptr, &dst);  // the software renderer's fast path
    return;
  }
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_Color c{k, k, k, a};
  auto corner = [&](double x, double y, float u, float v) {
    Point p = m.apply(Point{x, y});
    return SDL_Vertex{{float(p.x), float(p.y)}, c, {u, v}};
  };
  SDL_Vertex quad[4] = {corner(0, 0, 0, 0), corner(w, 0, 1, 0), corner(w, h, 1, 1), corner(0, h, 0, 1)};
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, texture, quad, 4, kQuad, 6);
}

Renderer::TextSnapshot Renderer::TextSnapshot::of(const TextField& field, double scale) {
  TextSnapshot s;
  s.scale = scale;
  s.text = field.text();
  for (const auto& run : field.runs()) {
    s.ranges.emplace_back(run.begin, run.end);
    s.formats.push_back(run.format);
  }
  s.filters = field.filters();
  s.width = field.fieldWidth();
  s.height = field.fieldHeight();
  s.borderColor = field.borderColor();
  s.border = field.border();
  s.wordWrap = field.wordWrap();
  return s;
}

const TextRasterizer::Raster& Renderer::rasterOf(const TextField& field, double scale) {
  TextEntry& entry = texts_[&field];
  TextSnapshot now = TextSnapshot::of(field, scale);
  if (entry.field.expired() || !(entry.snapshot == now)) {
    entry.field = field.weak_from_this();
    entry.raster = TextRasterizer::draw(field, scale);
    entry.snapshot = std::move(now);
  }
  return entry.raster;
}

// Text is drawn at about the scale it is shown at, in steps of an eighth
// (so a slow zoom doesn't redraw it every frame), from half to four times.
void Renderer::drawText(const TextField& field, const State& s) {
  double shown = std::sqrt(std::abs(s.matrix.determinant()));
  double scale = std::clamp(std::round(shown * 8) / 8, 0.5, 4.0);
  const TextRasterizer::Raster& raster = rasterOf(field, scale);
  if (!raster.pixels) return;
  Matrix place = s.matrix * translation(raster.originX, raster.originY) * Matrix{1 / scale, 0, 0, 1 / scale, 0, 0};
  drawPixels(raster.pixels, true, place, s);
}

void Renderer::sweep() {
  std::erase_if(texts_, [](const auto& item) { return item.second.field.expired(); });
  textures_.sweep();
  premultiplied_.sweep();
}

}  // namespace runtime
