/*
 * Draws a tree of display objects in two steps: the collect methods walk it and append items to a
 * Pass in painting order, then trim marks those hidden by opaque ones and emit sends the rest to
 * SDL. Items refer by index to the pass's blits and vertices, and by pointer to textures that must
 * live until emit has run. render repeats this for each area to redraw and cleans up in sweep.
 * Layers and scaled pictures are drawn into their own textures during the listing, so that code
 * restores the render target and resets currentClip_.
 */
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

// Modes other than Add and Multiply, Layer among them, are drawn with ordinary alpha blending.
SDL_BlendMode sdlBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Add: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    default: return SDL_BLENDMODE_BLEND;
  }
}

Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

// A mirrored matrix still counts as aligned, as its a or d is merely negative. A quarter turn
// doesn't, since it moves the scale into b and c.
bool axisAligned(const Matrix& m) { return m.b == 0 && m.c == 0; }

std::uint8_t byte(double unit) { return std::uint8_t(std::clamp(std::lround(unit * 255), 0L, 255L)); }

// Rounds down: 128 times 128 gives 16384 / 255 = 64. A factor of 255 returns the other value
// unchanged.
std::uint8_t times(std::uint8_t a, std::uint8_t b) { return std::uint8_t(unsigned(a) * b / 255u); }

SDL_Rect sdlRect(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

// The pixels whose whole area lies inside a rectangle.
PixelRect inside(const Rect& r) {
  if (r.empty()) return {};
  // Rounds inwards, the opposite of PixelRect::around: 0.5 to 3.5 gives 1 to 3. The result serves
  // as a cover in trim, so a partly covered pixel must not be in it.
  const double l = std::ceil(r.x), t = std::ceil(r.y), rt = std::floor(r.right()), b = std::floor(r.bottom());
  if (rt <= l || b <= t) return {};
  return PixelRect::around({l, t, rt - l, b - t});
}

// A run of output pixels along one axis drawn from a run of source pixels.
struct Segment {
  // Source positions count from the left or top side as seen on the output; Scaling::cut turns
  // them round on a mirrored axis.
  int src = 0, srcLength = 0, dst = 0, dstLength = 0;
};

// One axis of an unrotated picture of `size` source pixels, `scale` output
// pixels each from `origin` on (the far side first when mirrored), as the
// software renderer places a whole picture: source pixel u starts at
// origin + floor(scale u). Cuts the part inside [c0, c1) into the whole
// source pixels that land inside it and, at either end, the one source pixel
// the clip cuts through, stretched over its visible part; so a picture is
// never cut by the renderer's own clipping, which would shift what it shows
// by part of a pixel. Gives the number of segments.
int segments(double scale, int origin, int size, int c0, int c1, Segment out[3]) {
  // The tiny addition saves products that fall just short of a whole number: 0.29 * 100 computes
  // to 28.999999999999996, which would floor to 28.
  const auto edge = [&](int u) { return origin + int(std::floor(scale * u + 1e-9)); };
  const int v0 = std::max(c0, origin), v1 = std::min(c1, edge(size));
  if (v1 <= v0) return 0;
  // lo becomes the first source edge at or after v0 and hi, below, the last one at or before v1.
  // The division gives a first guess; the loops then settle it with edge itself, so that rounding
  // can't leave a gap or an overlap.
  int lo = std::clamp(int(std::ceil((v0 - origin) / scale - 1e-9)), 0, size);
  while (lo > 0 && edge(lo - 1) >= v0) --lo;
  while (lo < size && edge(lo) < v0) ++lo;
  int hi = std::clamp(int(std::floor((v1 - origin) / scale + 1e-9)), 0, size);
  while (hi < size && edge(hi + 1) <= v1) ++hi;
  while (hi > 0 && edge(hi) > v1) --hi;
  if (lo > hi) {  // one source pixel spans the whole visible run
    // At scale 10 from origin 0, a clip of 12 to 17 gives lo 2 and hi 1: source pixel 1 alone is
    // stretched over the 5 output pixels.
    out[0] = {hi, 1, v0, v1 - v0};
    return 1;
  }
  // At scale 10 from origin 0, a clip of 12 to 37 gives lo 2 and hi 3: source pixel 1 fills 12 to
  // 20, pixel 2 fills 20 to 30 and pixel 3 fills 30 to 37. The lengths add up to v1 - v0.
  int n = 0;
  if (edge(lo) > v0) out[n++] = {lo - 1, 1, v0, edge(lo) - v0};
  if (hi > lo && edge(hi) > edge(lo)) out[n++] = {lo, hi - lo, edge(lo), edge(hi) - edge(lo)};
  if (edge(hi) < v1) out[n++] = {hi, 1, edge(hi), v1 - edge(hi)};
  return n;
}

}  // namespace

// An unrotated picture on the output: its scale along each axis, where the
// software renderer puts its corner and whether an axis is mirrored.
struct Renderer::Scaling {
  // The scales are absolute values, with the signs of the matrix kept in the flips; width and
  // height are in source pixels.
  double scaleX, scaleY;
  int originX, originY, width, height;
  bool flipX, flipY;

  // The output pixels the whole picture covers.
  PixelRect shown() const {
    // Must agree with edge(size) in segments, or the cut would not fill this rectangle: 10 source
    // pixels at scale 0.25 cover floor(2.5) = 2.
    return {originX, originY, int(std::floor(scaleX * width + 1e-9)), int(std::floor(scaleY * height + 1e-9))};
  }
  // The blits that draw the part of the picture inside `clip`.
  void cut(const PixelRect& clip, std::vector<Blit>& out) const {
    // Up to three segments an axis give up to nine blits, added after what `out` already holds.
    Segment across[3], down[3];
    const int nx = segments(scaleX, originX, width, clip.x, clip.right(), across);
    const int ny = segments(scaleY, originY, height, clip.y, clip.bottom(), down);
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const Segment &sx = across[i], &sy = down[j];
        // A mirrored axis counts its source pixels from the far side.
        const int srcX = flipX ? width - sx.src - sx.srcLength : sx.src;
        // In a mirrored picture 10 pixels high, the run of 3 from 2 becomes the run from 10 - 2 -
        // 3 = 5.
        const int srcY = flipY ? height - sy.src - sy.srcLength : sy.src;
        out.push_back({{srcX, srcY, sx.srcLength, sy.srcLength}, {sx.dst, sy.dst, sx.dstLength, sy.dstLength}});
      }
  }
};

// Clearing keeps the vectors' capacity, so the pass_ reused for one area after another soon stops
// allocating.
void Renderer::Pass::clear() {
  items.clear();
  blits.clear();
  vertices.clear();
  indices.clear();
}

// Keeps two texture caches, as Multiply needs colour already multiplied by alpha (see
// collectTriangles) and the other modes need it straight.
Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), textures_(sdl), premultiplied_(sdl, true) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  // The software renderer fades a texture far slower than it blends one
  // whose alpha is baked in.
  bakeAlpha_ = software_;
}

// Must run before the SDL renderer is destroyed, which isn't done here: SDL frees a renderer's
// textures along with it, and these calls would then get dead pointers.
Renderer::~Renderer() {
  for (SDL_Texture* t : frameTextures_) SDL_DestroyTexture(t);
  if (black_) SDL_DestroyTexture(black_);
  dropScaledPictures([](const ScaledPicture&) { return true; });
  if (kept_) SDL_DestroyTexture(kept_);
}

// Tells whether the last frame is there to be patched. With the software renderer the output
// itself is relied on for that, so no texture is made. The new size isn't stored here: render
// still compares with the old one afterwards and so draws a fresh texture whole.
bool Renderer::ensureKeptFrame(int w, int h) {
  if (software_) return true;
  if (kept_ && keptWidth_ == w && keptHeight_ == h) return true;
  if (kept_) SDL_DestroyTexture(kept_);
  kept_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!kept_) {
    trace(std::string("renderer: cannot keep the frame, drawing each one whole: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
  return true;
}

// Redraws the damaged areas of the stage, or all of it when forced or when there is no valid frame
// of this size to patch. The result is false when nothing was drawn. If there is a kept texture,
// the areas go into it and it is then copied whole to the output.
bool Renderer::render(Stage& stage, bool force) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  Damage damage = stage.takeDamage();
  drawn_.clear();
  if (w <= 0 || h <= 0) return false;
  const bool kept = ensureKeptFrame(w, h);
  const bool whole = force || !kept || !keptValid_ || keptWidth_ != w || keptHeight_ != h;
  const PixelRect output{0, 0, w, h};
  if (whole) drawn_.push_back(output);
  else drawn_ = damage.clippedTo(output).rects();
  if (drawn_.empty()) return false;

  if (kept_) SDL_SetRenderTarget(sdl_, kept_);
  // No item carries a clip of size -1, so the next setClip reaches SDL even if its rectangle
  // equals the one last set on another target.
  currentClip_ = {0, 0, -1, -1};
  const std::uint32_t background = stage.backgroundColor();
  // Each drawArea adds one to passes_, so pictures drawn in this frame are stamped `first` or
  // later. With passes_ at 10, first is 11, and a picture last used in pass 9 can go after a whole
  // frame. A partial frame proves nothing about pictures outside its areas.
  const std::uint64_t first = passes_ + 1;
  for (const PixelRect& area : drawn_) drawArea(stage, {}, &background, area);
  // A frame drawn whole drew every scaled picture still shown.
  if (whole) dropScaledPictures([first](const ScaledPicture& p) { return p.used < first; });
  if (kept_) {
    SDL_SetRenderTarget(sdl_, nullptr);
    currentClip_ = {0, 0, -1, -1};
    // A clip left over on the output would hold back part of the copied frame.
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderCopy(sdl_, kept_, nullptr, nullptr);
  }
  // When no frame could be kept, this makes the next one be drawn whole, whatever its damage.
  keptValid_ = kept;
  keptWidth_ = w, keptHeight_ = h;
  sweep();
  return true;
}

// Lists, trims and draws what lies in one area. The background waits until after the listing,
// since trim has to tell whether an opaque item hides it. A null background leaves what is already
// there.
void Renderer::drawArea(const DisplayObject& root, const Matrix& base, const std::uint32_t* background,
                        const PixelRect& area) {
  // The new number marks the scaled pictures used by this list, so that scaledPicture doesn't
  // redraw one that an item is still waiting for.
  ++passes_;
  pass_.clear();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  // The clip is the area to redraw, but the view is the whole output. Scaled pictures are cut to
  // the view, so one of them serves damaged areas that differ from frame to frame.
  collect(root, State{base, 1, BlendMode::Normal, area, {0, 0, w, h}}, pass_);
  const bool covered = trim(pass_, area);
  if (background && !covered) {
    const std::uint32_t c = *background;
    setClip(area);
    // With blending off, the fill replaces what the last frame left in this area.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 255);
    const SDL_Rect r = sdlRect(area);
    SDL_RenderFillRect(sdl_, &r);
  }
  emit(pass_);
}

// Gives the output as opaque pixels, with alpha set to 255 whatever SDL delivered. A failed read
// is traced, and the picture still comes back at full size.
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

// Draws through a temporary surface, SDL renderer and Renderer. Without a size the result is
// empty; if SDL can't provide surface or renderer, it is a transparent picture of the requested
// size.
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
    // Lives in a block of its own so that its destructor frees its textures before
    // SDL_DestroyRenderer runs below.
    Renderer renderer(sdl);
    const PixelRect all{0, 0, width, height};
    // The source's own place, alpha and blend are left out; a crop still
    // scrolls and clips its content.
    Matrix content = matrix;
    // Elsewhere collect applies the local matrix, which includes the scroll. That step is bypassed
    // here, so the scroll is added by hand: a crop at x 10 brings content at 10 to 0.
    if (const auto& crop = source.crop()) content = matrix * translation(-crop->x, -crop->y);
    Pass& pass = renderer.pass_;
    renderer.collectChildren(source, State{content, 1, BlendMode::Normal, all, all}, pass);
    trim(pass, all);
    renderer.emit(pass);
    // SDL may queue draw calls; the flush carries them out before the surface is read.
    SDL_RenderFlush(sdl);
  }
  SDL_DestroyRenderer(sdl);

  PixelData out(width, height);
  // Rows are copied singly because the surface's pitch may be longer than width * 4 bytes.
  for (int y = 0; y < height; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, std::size_t(width) * 4,
                out.at(0, y));
  SDL_FreeSurface(surface);
  // Blending onto transparency leaves colour times alpha: take it back out.
  for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
    // Full red at alpha 128 was stored as 128: (128 * 255 + 64) / 128 gives 255 again. The cap is
    // for a colour that rounding left above its alpha, which would otherwise wrap round in a byte.
    unsigned a = out.rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (std::size_t k = 0; k < 3; ++k) out.rgba[i + k] = std::uint8_t(std::min(255u, (out.rgba[i + k] * 255u + a / 2) / a));
  }
  return out;
}

// --- Listing ---------------------------------------------------------------

void Renderer::collect(const DisplayObject& o, const State& parent, Pass& pass) {
  if (!o.visible() || o.alpha() <= 0) return;
  State state = parent;
  // The local matrix applies first, then the parent's. Alphas multiply on the way down: 0.5 inside
  // 0.5 gives 0.25.
  state.matrix = parent.matrix * o.localMatrix();
  state.alpha = parent.alpha * o.alpha();
  // Add and multiply pass down the subtree: each part blends on its own.
  if (o.blendMode() == BlendMode::Add || o.blendMode() == BlendMode::Multiply) state.blend = o.blendMode();
  // The test uses the alpha gathered from the ancestors too, so a layer inside a faded parent also
  // gets a texture. At full alpha it is listed like other objects.
  if (o.blendMode() == BlendMode::Layer && state.alpha < 1) return collectLayer(o, state, pass);
  collectChildren(o, state, pass);
}

// Also called directly by collectLayer and drawToPixels, which deal with the object's own alpha
// and blend themselves. The state is copied, so a crop narrows the clip for this object's content
// and not for its siblings.
void Renderer::collectChildren(const DisplayObject& o, const State& given, Pass& pass) {
  State state = given;
  // The local matrix already scrolls the content; the crop clips it.
  if (const auto& crop = o.crop()) {
    // This is an upright pixel rectangle even when the matrix rotates, so the clip doesn't follow
    // a turned crop's edges.
    const PixelRect cropped = PixelRect::around(state.matrix.apply(*crop));
    state.clip = state.clip.intersected(cropped);
    state.view = state.view.intersected(cropped);
    if (state.clip.empty()) return;
  }
  switch (o.kind()) {
    case DisplayObject::Kind::Container:
      // Children are listed in order, which paints a later one over an earlier one.
      for (const auto& child : static_cast<const DisplayObjectContainer&>(o).children()) collect(*child, state, pass);
      break;
    case DisplayObject::Kind::Shape:
      collectShape(static_cast<const Shape&>(o), state, pass);
      break;
    case DisplayObject::Kind::Bitmap: {
      const auto& bitmap = static_cast<const Bitmap&>(o);
      collectPixels(bitmap.pixels(), bitmap.smoothing(), state.matrix, state, pass);
      break;
    }
    case DisplayObject::Kind::TextField:
      collectText(static_cast<const TextField&>(o), state, pass);
      break;
  }
}

// A layer with alpha below 1 is drawn whole into its own texture first, so
// that its parts don't show through each other.
void Renderer::collectLayer(const DisplayObject& o, const State& state, Pass& pass) {
  const PixelRect area = state.clip.intersected(PixelRect::around(state.matrix.apply(o.localBounds())));
  if (area.empty()) return;
  SDL_Texture* layer = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, area.width, area.height);
  if (!layer) {
    trace(std::string("renderer: cannot make a layer: ") + SDL_GetError());
    // Without a texture the parts are faded one by one and do show through each other, but the
    // content still appears.
    return collectChildren(o, state, pass);
  }
  // The item holds a mere pointer to this texture, so it is kept here until sweep, after the frame
  // has been emitted.
  frameTextures_.push_back(layer);
  const PixelRect all{0, 0, area.width, area.height};
  Pass inner;
  // The area's corner becomes (0, 0) of the texture. Alpha starts again at 1, because the layer's
  // own is applied once, when the finished texture is copied.
  collectChildren(o, State{translation(-area.x, -area.y) * state.matrix, 1, BlendMode::Normal, all, all}, inner);
  trim(inner, all);
  // Layers can nest and the frame may be going into kept_, so the target to return to is whichever
  // is set now.
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_SetRenderTarget(sdl_, layer);
  currentClip_ = {0, 0, -1, -1};
  setClip(all);
  // A new target texture has undefined contents; with blending off the fill overwrites them with
  // transparent black.
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
  const SDL_Rect whole = sdlRect(all);
  SDL_RenderFillRect(sdl_, &whole);
  emit(inner);
  SDL_SetRenderTarget(sdl_, previous);
  currentClip_ = {0, 0, -1, -1};

  Item item;
  item.kind = Item::Kind::Copy;
  item.blend = sdlBlend(state.blend);
  item.multiply = state.blend == BlendMode::Multiply;
  item.texture = layer;
  item.color.a = byte(state.alpha);
  item.clip = state.clip;
  item.bounds = area;
  // The item stores a position, not a pointer, since pass.blits may move in memory as it grows.
  item.first = pass.blits.size(), item.count = 1;
  pass.blits.push_back({sdlRect(all), sdlRect(area)});
  pass.items.push_back(item);
}

void Renderer::collectTriangles(const std::vector<SDL_FPoint>& points, const std::vector<int>& indices,
                                std::uint32_t color, double alpha, const State& s, Pass& pass) {
  if (indices.empty()) return;
  // united ignores a rectangle without size, so the points below get a size of 1e-9, and the first
  // of them replaces this empty box.
  Rect box{points[0].x, points[0].y, 0, 0};
  for (const SDL_FPoint& p : points) box = box.united({p.x, p.y, 1e-9, 1e-9});
  Item item;
  item.kind = Item::Kind::Geometry;
  item.clip = s.clip;
  // The extra pixel allows for rounding at the edges. Nothing has been added to the pass yet, so
  // an item dropped here leaves no stray vertices behind.
  item.bounds = PixelRect::around(box).grown(1).intersected(s.clip);
  if (item.bounds.empty()) return;
  std::uint8_t a = byte(alpha);
  SDL_Color c{std::uint8_t((color >> 16) & 0xFF), std::uint8_t((color >> 8) & 0xFF), std::uint8_t(color & 0xFF), a};
  // SDL's multiply gives dst * (src + 1 - alpha), so the colour must already be scaled by alpha.
  // White at alpha 128 goes in as 128, and 0.5 + 0.5 leaves the destination unchanged; left at 255
  // it would brighten it.
  if (s.blend == BlendMode::Multiply)
    c = {std::uint8_t(c.r * a / 255), std::uint8_t(c.g * a / 255), std::uint8_t(c.b * a / 255), a};
  item.blend = sdlBlend(s.blend);
  item.multiply = s.blend == BlendMode::Multiply;
  // The indices stay relative to the item's own first vertex, because emit hands SDL a pointer to
  // that vertex and not to the start of the array.
  item.first = pass.vertices.size(), item.count = points.size();
  item.firstIndex = pass.indices.size(), item.indexCount = indices.size();
  for (const SDL_FPoint& p : points) pass.vertices.push_back({p, c, {0, 0}});
  pass.indices.insert(pass.indices.end(), indices.begin(), indices.end());
  pass.items.push_back(item);
}

// Turns each visible fill into an item. An upright rectangle becomes a plain fill, which can hide
// what lies below it; the other forms become triangles, for which no opaque area is recorded.
void Renderer::collectShape(const Shape& shape, const State& s, Pass& pass) {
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
          // Whole pixels, placed as the renderers place a rectangle of
          // fractional pixels: cut towards zero.
          Rect box = m.apply(r);
          // A box at 10.7 that is 5.9 wide becomes 5 pixels from 10 on.
          const SDL_Rect pixels{int(float(box.x)), int(float(box.y)), int(float(box.width)), int(float(box.height))};
          Item item;
          item.clip = s.clip;
          item.bounds = PixelRect{pixels.x, pixels.y, pixels.w, pixels.h}.intersected(s.clip);
          if (item.bounds.empty()) continue;
          // Under Multiply k scales the colour by alpha, for the reason given in collectTriangles;
          // otherwise 255 leaves it unchanged.
          std::uint8_t a = byte(alpha), k = s.blend == BlendMode::Multiply ? a : 255;
          item.rect = pixels;
          item.blend = sdlBlend(s.blend);
          item.multiply = s.blend == BlendMode::Multiply;
          item.color = {times((fill.color >> 16) & 0xFF, k), times((fill.color >> 8) & 0xFF, k),
                        times(fill.color & 0xFF, k), a};
          // An item with an opaque area lets trim drop items below it and can spare the
          // background, so a fill that lets anything through must not set one.
          if (a == 255 && s.blend == BlendMode::Normal) item.opaque = item.bounds;
          item.dim = a < 255 && s.blend == BlendMode::Normal && (fill.color & 0xFFFFFF) == 0;
          pass.items.push_back(item);
          // Goes on to the next fill, past the collectTriangles call that the other forms share.
          continue;
        }
        points = {toScreen(r.x, r.y), toScreen(r.right(), r.y), toScreen(r.right(), r.bottom()),
                  toScreen(r.x, r.bottom())};
        indices = {0, 1, 2, 0, 2, 3};
        break;
      case Shape::Fill::Form::Circle: {
        // The root of the determinant is an average scale: 2 across and 8 down give 4. The outline
        // is made in the shape's own coordinates and transformed afterwards, so an uneven matrix
        // turns the circle into an ellipse.
        float scale = float(std::sqrt(std::abs(m.determinant())));
        auto outline = Triangulator::circle(float(r.x + r.width / 2), float(r.y + r.height / 2), float(r.width / 2), scale);
        for (const auto& p : outline) points.push_back(toScreen(p.x, p.y));
        // A fan around point 0, which works because a circle is convex: five points give 0 1 2, 0
        // 2 3 and 0 3 4.
        for (int i = 1; i + 1 < int(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
        break;
      }
      case Shape::Fill::Form::Polygon: {
        std::vector<Triangulator::Point> outline;
        for (const Point& p : fill.points) {
          outline.push_back({float(p.x), float(p.y)});
          points.push_back(toScreen(p.x, p.y));
        }
        // Triangulated before the matrix is applied; the indices fit the transformed points
        // because both lists have the same order.
        indices = Triangulator::polygon(outline);
        break;
      }
    }
    collectTriangles(points, indices, fill.color, alpha, s, pass);
  }
}

// Lists a picture by one of four routes: a rotated or skewed one as two textured triangles; an
// upright one, outside the software renderer, as a single copy; in the software renderer, a scaled
// one as a copy out of its scaled picture and an unscaled one as blits cut to the clip.
void Renderer::collectPixels(const SharedPixels& pixels, bool smoothing, const Matrix& m, const State& s, Pass& pass) {
  if (!pixels || pixels->empty()) return;
  const double w = pixels->width, h = pixels->height;
  const Rect area = m.apply(Rect{0, 0, w, h});
  // Tested before the cache is asked, so that an unseen picture causes no work there.
  if (!PixelRect::around(area).grown(1).intersects(s.clip)) return;
  const bool multiply = s.blend == BlendMode::Multiply;
  const std::uint8_t alpha = byte(s.alpha);
  TextureCache& cache = multiply ? premultiplied_ : textures_;
  TextureCache::Texture found = cache.texture(pixels);
  if (!found.texture) return;
  // Opaque pixels fade fast as they are; others at an alpha that holds are
  // faded in their own texture, while fading at the alpha of the moment.
  bool baked = false;
  // If the cache gives no faded texture, `found` stays as it was and the fade is done by
  // modulation when drawing.
  if (bakeAlpha_ && alpha < 255 && !found.opaque)
    if (const TextureCache::Texture faded = cache.texture(pixels, alpha, true); faded.texture)
      found = faded, baked = true;
  // A baked texture is drawn at 255, since fading it again would turn 128 into about 64.
  const std::uint8_t a = baked ? 255 : alpha, k = multiply ? a : 255;
  const bool solid = found.opaque && alpha == 255 && s.blend == BlendMode::Normal;

  Item item;
  item.kind = Item::Kind::Copy;
  item.texture = found.texture;
  item.blend = solid ? SDL_BLENDMODE_NONE : sdlBlend(s.blend);
  item.multiply = multiply;
  item.smoothing = smoothing;
  item.clip = s.clip;
  if (!axisAligned(m)) {
    SDL_Color c{k, k, k, a};
    auto corner = [&](double x, double y, float u, float v) {
      Point p = m.apply(Point{x, y});
      return SDL_Vertex{{float(p.x), float(p.y)}, c, {u, v}};
    };
    // The fade travels in the vertex colours on this route, which is why emit sets the texture's
    // own modulation to 255 for geometry.
    item.kind = Item::Kind::Geometry;
    item.bounds = PixelRect::around(area).grown(1).intersected(s.clip);
    item.first = pass.vertices.size(), item.count = 4;
    item.firstIndex = pass.indices.size(), item.indexCount = 6;
    for (const SDL_Vertex& v : {corner(0, 0, 0, 0), corner(w, 0, 1, 0), corner(w, h, 1, 1), corner(0, h, 0, 1)})
      pass.vertices.push_back(v);
    pass.indices.insert(pass.indices.end(), {0, 1, 2, 0, 2, 3});
    pass.items.push_back(item);
    return;
  }
  item.color = {k, k, k, a};
  item.flip = SDL_RendererFlip((m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0));
  // On a mirrored axis tx is the far side: tx 100, a -2 and a width of 30 cover 40 to 100, so x0
  // is 40.
  const double x0 = std::min(m.tx, m.tx + m.a * w), y0 = std::min(m.ty, m.ty + m.d * h);
  if (!software_) {
    // The other renderers clip exactly: one call for the whole picture.
    item.dst = {float(x0), float(y0), float(std::abs(m.a) * w), float(std::abs(m.d) * h)};
    item.bounds = PixelRect::around(area).grown(1).intersected(s.clip);
    if (solid) item.opaque = inside(area).intersected(s.clip);
    // A count of 0 tells emit to draw the whole texture into dst instead of a run of blits.
    item.count = 0;
    if (!item.bounds.empty()) pass.items.push_back(item);
    return;
  }
  // Only the source pixels that land inside the clip are drawn, each
  // exactly where a whole picture would put it.
  const Scaling scaling{std::abs(m.a), std::abs(m.d), int(std::clamp(x0, -1e9, 1e9)),
                        int(std::clamp(y0, -1e9, 1e9)), pixels->width, pixels->height, m.a < 0, m.d < 0};
  // Scaling is done once into a kept texture; from then on the picture is copied from it pixel for
  // pixel, for as long as scale and place hold.
  if (scaling.scaleX != 1 || scaling.scaleY != 1) {
    PixelRect seen;
    SDL_Texture* picture =
        scaledPicture(pixels, found, multiply, baked ? alpha : 255, smoothing, scaling, s.view, seen);
    const PixelRect part = seen.intersected(s.clip);
    if (!picture || part.empty()) return;
    item.texture = picture;
    // The mirroring is already in the scaled picture, and a second flip would undo it.
    item.flip = SDL_FLIP_NONE;
    item.first = pass.blits.size(), item.count = 1;
    // The scaled picture begins at the corner of seen: with seen.x 40 and part.x 100 the copy
    // starts 60 pixels in.
    pass.blits.push_back({{part.x - seen.x, part.y - seen.y, part.width, part.height}, sdlRect(part)});
    item.bounds = part;
    if (solid) item.opaque = part;
    pass.items.push_back(item);
    return;
  }
  item.first = pass.blits.size();
  scaling.cut(s.clip, pass.blits);
  item.count = pass.blits.size() - item.first;
  // The first test allowed a spare pixel around the picture, so the clip may still miss it
  // altogether.
  if (item.count == 0) return;
  item.bounds = {};
  for (std::size_t b = item.first; b < pass.blits.size(); ++b) {
    const SDL_Rect& d = pass.blits[b].dst;
    item.bounds = item.bounds.united({d.x, d.y, d.w, d.h});
  }
  if (solid) item.opaque = item.bounds;
  pass.items.push_back(item);
}

// The scaled picture of the part of `pixels` seen in `view`, made again
// when the picture is shown at another scale or place.
SDL_Texture* Renderer::scaledPicture(const SharedPixels& pixels, const TextureCache::Texture& source, bool premultiplied,
                                     std::uint8_t baked, bool smoothing, const Scaling& scaling, const PixelRect& view,
                                     PixelRect& seen) {
  // Handed back to the caller, which needs its corner to find a part within the texture.
  seen = scaling.shown().intersected(view);
  if (seen.empty()) return nullptr;
  auto& kept = scaled_[pixels.get()];
  // The map is keyed by address, which new pixels can take over once the old ones are freed.
  // Entries of dead pixels go first, so they can't be matched by mistake.
  std::erase_if(kept, [](ScaledPicture& p) {
    if (!p.pixels.expired()) return false;
    if (p.texture) SDL_DestroyTexture(p.texture);
    return true;
  });
  const int flip = (scaling.flipX ? SDL_FLIP_HORIZONTAL : 0) | (scaling.flipY ? SDL_FLIP_VERTICAL : 0);
  ScaledPicture* slot = nullptr;
  for (ScaledPicture& p : kept) {
    const bool same = p.premultiplied == premultiplied && p.smoothing == smoothing && p.baked == baked &&
                      p.scaleX == scaling.scaleX && p.scaleY == scaling.scaleY && p.flip == flip && p.seen == seen;
    if (same && p.texture) {
      p.used = passes_;
      return p.texture;
    }
    // The least recently drawn place not drawn in this pass is made again.
    if (p.used != passes_ && (!slot || p.used < slot->used)) slot = &p;
  }
  // Pictures stamped with this pass must keep their contents until emit, so when no other is free
  // a new one is added, as for one picture shown at two scales at once.
  if (!slot) slot = &kept.emplace_back();
  ScaledPicture& p = *slot;
  const bool opaque = source.opaque && !premultiplied;
  // A texture is reused while it is large enough, with the picture in its top left corner. Growing
  // keeps the larger of each side: 100 x 300 and then 200 x 50 makes 200 x 300.
  if (!p.texture || p.width < seen.width || p.height < seen.height || p.opaque != opaque) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    p.width = std::max(p.width, seen.width), p.height = std::max(p.height, seen.height);
    p.opaque = opaque;
    const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    p.texture = SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_TARGET, p.width, p.height);
    if (!p.texture) {
      trace(std::string("renderer: cannot keep a scaled picture: ") + SDL_GetError());
      // An emptied entry counts as expired, so the next cleanup removes it.
      p = {};
      return nullptr;
    }
  }
  p.pixels = pixels;
  p.premultiplied = premultiplied, p.smoothing = smoothing, p.baked = baked;
  p.scaleX = scaling.scaleX, p.scaleY = scaling.scaleY, p.flip = flip;
  p.seen = seen;
  p.used = passes_;

  std::vector<Blit> blits;
  scaling.cut(seen, blits);
  // This happens in the middle of a listing, with the frame or a layer as the target, so the
  // target is remembered and put back.
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_SetRenderTarget(sdl_, p.texture);
  SDL_RenderSetClipRect(sdl_, nullptr);
  currentClip_ = {0, 0, -1, -1};
  // Colour and alpha are copied unchanged, because blending belongs to the item and happens when
  // the scaled picture itself is drawn. The modulation is reset since an earlier draw may have
  // left its own on the texture.
  SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(source.texture, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_SetTextureAlphaMod(source.texture, 255);
  SDL_SetTextureColorMod(source.texture, 255, 255, 255);
  for (Blit& blit : blits) {
    // From output coordinates to places within the texture.
    blit.dst.x -= seen.x, blit.dst.y -= seen.y;
    if (flip)
      SDL_RenderCopyEx(sdl_, source.texture, &blit.src, &blit.dst, 0, nullptr, SDL_RendererFlip(flip));
    else
      SDL_RenderCopy(sdl_, source.texture, &blit.src, &blit.dst);
  }
  SDL_SetRenderTarget(sdl_, previous);
  currentClip_ = {0, 0, -1, -1};
  return p.texture;
}

// Copies the field's properties so that rasterOf can find a change by comparison. A property that
// alters the drawing but isn't copied here would leave an outdated raster on show.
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

// Gives the field's raster, drawing it again when the scale or a copied property differs. Entries
// are keyed by address, and the weak reference tells a new field from a dead one that had the same
// address. The result stays valid until the entry is redrawn or swept.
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
void Renderer::collectText(const TextField& field, const State& s, Pass& pass) {
  if (!PixelRect::around(s.matrix.apply(field.paintedBounds())).grown(1).intersects(s.clip)) return;
  double shown = std::sqrt(std::abs(s.matrix.determinant()));
  // A shown scale of 1.3 gives 10.4, rounded to 10, and so 1.25.
  double scale = std::clamp(std::round(shown * 8) / 8, 0.5, 4.0);
  const TextRasterizer::Raster& raster = rasterOf(field, scale);
  if (!raster.pixels) return;
  // Read from the right: raster pixels are divided by the scale, shifted by the raster's origin
  // and placed by the field's matrix. Shown at 1.3, a raster made at 1.25 is stretched by the
  // remaining 1.04.
  Matrix place = s.matrix * translation(raster.originX, raster.originY) * Matrix{1 / scale, 0, 0, 1 / scale, 0, 0};
  collectPixels(raster.pixels, true, place, s, pass);
}

// --- Trimming --------------------------------------------------------------

bool Renderer::trim(Pass& pass, const PixelRect& area) {
  auto& items = pass.items;
  // From the top down: an item inside what an opaque item above covers is
  // not seen. The few largest covers are kept.
  constexpr std::size_t kCovers = 8;
  // Covers are tested one by one. An item hidden only by two of them together is still drawn,
  // which costs time but changes nothing on the output.
  std::vector<PixelRect> covers;
  for (std::size_t i = items.size(); i-- > 0;) {
    Item& item = items[i];
    if (item.bounds.empty() ||
        std::any_of(covers.begin(), covers.end(), [&](const PixelRect& c) { return c.contains(item.bounds); })) {
      item.left = true;
      continue;
    }
    // Its own opaque area is added after the test above, or the item would hide itself.
    if (item.opaque.empty()) continue;
    if (covers.size() < kCovers) {
      covers.push_back(item.opaque);
    } else {
      auto smallest = std::min_element(covers.begin(), covers.end(),
                                        [](const PixelRect& a, const PixelRect& b) { return a.area() < b.area(); });
      if (smallest->area() < item.opaque.area()) *smallest = item.opaque;
    }
  }
  // True when a single cover hides the whole area, in which case drawArea skips the background.
  const bool covered =
      std::any_of(covers.begin(), covers.end(), [&](const PixelRect& c) { return c.contains(area); });
  return covered;
}

// --- Drawing ---------------------------------------------------------------

void Renderer::emit(const Pass& pass) {
  // Runs in list order, bottom to top, passing over what trim marked.
  for (const Item& item : pass.items) {
    if (item.left) continue;
    setClip(item.clip);
    switch (item.kind) {
      case Item::Kind::Fill:
        // If dim can't make its texture, the ordinary fill below does the work.
        if (item.dim && software_ && dim(item)) break;
        SDL_SetRenderDrawBlendMode(sdl_, item.blend);
        SDL_SetRenderDrawColor(sdl_, item.color.r, item.color.g, item.color.b, item.color.a);
        SDL_RenderFillRect(sdl_, &item.rect);
        break;
      case Item::Kind::Copy: {
        // Set anew for each item, because one texture may serve several items with different
        // fades, and scaledPicture changes these settings as well.
        SDL_SetTextureBlendMode(item.texture, item.blend);
        SDL_SetTextureScaleMode(item.texture, item.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_SetTextureAlphaMod(item.texture, item.color.a);
        SDL_SetTextureColorMod(item.texture, item.color.r, item.color.g, item.color.b);
        if (item.count == 0) {
          if (item.flip)
            SDL_RenderCopyExF(sdl_, item.texture, nullptr, &item.dst, 0, nullptr, item.flip);
          else
            SDL_RenderCopyF(sdl_, item.texture, nullptr, &item.dst);
          break;
        }
        for (std::size_t b = item.first; b < item.first + item.count; ++b) {
          const Blit& blit = pass.blits[b];
          if (item.flip)
            SDL_RenderCopyEx(sdl_, item.texture, &blit.src, &blit.dst, 0, nullptr, item.flip);
          else
            SDL_RenderCopy(sdl_, item.texture, &blit.src, &blit.dst);  // the software renderer's fast path
        }
        break;
      }
      case Item::Kind::Geometry:
        if (item.texture) {
          SDL_SetTextureBlendMode(item.texture, item.blend);
          SDL_SetTextureScaleMode(item.texture, item.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
          SDL_SetTextureAlphaMod(item.texture, 255);
          SDL_SetTextureColorMod(item.texture, 255, 255, 255);
        } else {
          SDL_SetRenderDrawBlendMode(sdl_, item.blend);
        }
        SDL_RenderGeometry(sdl_, item.texture, pass.vertices.data() + item.first, int(item.count),
                           pass.indices.data() + item.firstIndex, int(item.indexCount));
        break;
    }
  }
}

// The software renderer blends a fill far slower than a picture without an
// alpha channel at an alpha of its own: a dim is a black picture.
bool Renderer::dim(const Item& item) {
  // The bounds are already cut to the clip, so no more than the visible part is copied. One black
  // texture serves all sizes: it grows when needed, and a smaller dim uses its corner.
  const PixelRect& r = item.bounds;
  if (!black_ || blackWidth_ < r.width || blackHeight_ < r.height) {
    if (black_) SDL_DestroyTexture(black_);
    blackWidth_ = std::max(blackWidth_, r.width), blackHeight_ = std::max(blackHeight_, r.height);
    black_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, blackWidth_, blackHeight_);
    if (!black_) return false;
    const std::vector<std::uint32_t> pixels(std::size_t(blackWidth_) * std::size_t(blackHeight_), 0);
    SDL_UpdateTexture(black_, nullptr, pixels.data(), blackWidth_ * 4);
    SDL_SetTextureBlendMode(black_, SDL_BLENDMODE_BLEND);
  }
  // Set on each call, since dims of different strength share the texture.
  SDL_SetTextureAlphaMod(black_, item.color.a);
  const SDL_Rect src{0, 0, r.width, r.height}, dst = sdlRect(r);
  SDL_RenderCopy(sdl_, black_, &src, &dst);
  return true;
}

void Renderer::setClip(const PixelRect& clip) {
  // Spares SDL repeated calls. Code that changes the clip or the target elsewhere has to reset
  // currentClip_, or a call that is needed would be skipped here.
  if (clip == currentClip_) return;
  const SDL_Rect r = sdlRect(clip);
  SDL_RenderSetClipRect(sdl_, &r);
  currentClip_ = clip;
}

// Destroys the scaled pictures that `drop` picks along with those whose pixels are gone, then
// removes the lists left empty. A `drop` that picks nothing therefore still clears the dead ones,
// which is how sweep uses it.
template <class Drop>
void Renderer::dropScaledPictures(Drop drop) {
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    std::erase_if(it->second, [&](const ScaledPicture& p) {
      if (!drop(p) && !p.pixels.expired()) return false;
      if (p.texture) SDL_DestroyTexture(p.texture);
      return true;
    });
    it = it->second.empty() ? scaled_.erase(it) : std::next(it);
  }
}

// Frees what the finished frame no longer needs. It has to come after emit, whose items point at
// these textures.
void Renderer::sweep() {
  dropScaledPictures([](const ScaledPicture&) { return false; });
  for (SDL_Texture* t : frameTextures_) SDL_DestroyTexture(t);
  frameTextures_.clear();
  // Goes before the two caches are swept, as a raster dropped here may hold the last reference to
  // its pixels.
  std::erase_if(texts_, [](const auto& item) { return item.second.field.expired(); });
  textures_.sweep();
  premultiplied_.sweep();
}

}  // namespace runtime
