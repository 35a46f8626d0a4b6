/*
 * Advances the runtime only when asked, and draws its stage in memory. Drawing goes through
 * ensureCanvas first, which builds a chain of surface, SDL renderer and Renderer, each resting on
 * the one before. A screenshot reads the pixels, encodes them as PNG and writes the file, stopping
 * at the first step that fails.
 */
#include "runtime/HeadlessHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/Files.h"
#include "runtime/Pictures.h"
#include "runtime/Renderer.h"
#include "runtime/TerminationSignals.h"
#include "runtime/Trace.h"
#include "runtime/TtfTextLayout.h"

namespace runtime {

HeadlessHost::HeadlessHost(int stageWidth, int stageHeight) : runtime_(stageWidth, stageHeight) {
  TtfTextLayout::installShared();
}

HeadlessHost::~HeadlessHost() {
  // Taken down in the reverse order of building: the Renderer was made on sdl_, which draws into
  // surface_.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessHost::wait(double seconds) {
  // Written as a negation so that not-a-number is turned away along with zero and negative waits.
  if (!(seconds > 0)) return;
  // A wait of 0.1 s gives 6 frames and one of 0.005 s gives none. Capping before the division
  // keeps even an infinite wait at 216000 frames.
  const long frames = std::lround(std::min(seconds, MAX_WAIT) / FRAME);
  for (long i = 0; i < frames && !TerminationSignals::received(); ++i) runtime_.advance(FRAME);
}

void HeadlessHost::click(double x, double y) {
  runtime_.mouseDown(x, y);
  runtime_.mouseUp(x, y);
}

// The software renderer on a surface of the stage's size, remade when the
// stage changes size.
bool HeadlessHost::ensureCanvas() {
  int w = stage().stageWidth(), h = stage().stageHeight();
  if (surface_ && surface_->w == w && surface_->h == h) return true;
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
  sdl_ = nullptr;
  // The window's format (X11's is XRGB8888), in which pictures blend fastest.
  surface_ = w > 0 && h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    trace(std::string("headless: cannot draw a stage of ") + std::to_string(w) + " by " + std::to_string(h) + ": " +
          SDL_GetError());
    return false;
  }
  renderer_ = std::make_unique<Renderer>(sdl_);
  return true;
}

bool HeadlessHost::draw() { return ensureCanvas() && renderer_->render(stage()); }

PixelData HeadlessHost::pixels() {
  if (!ensureCanvas()) return {};
  // The result is not needed: an unchanged stage still has its last drawing to read.
  renderer_->render(stage());
  return renderer_->readPixels();
}

Result<void> HeadlessHost::screenshot(const std::filesystem::path& file) {
  PixelData shot = pixels();
  if (shot.empty()) return Result<void>::failure("nothing to draw: the stage has no size");
  Result<Bytes> png = Pictures::encodePng(shot);
  if (!png) return Result<void>::failure(png.error());
  return Files::writeBytes(file, png.value());
}

}  // namespace runtime
