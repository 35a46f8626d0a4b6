#pragma once
#include <filesystem>
#include <memory>

#include "runtime/PixelData.h"
#include "runtime/Result.h"
#include "runtime/Runtime.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace runtime {

class Renderer;

// Runs the runtime without a window, on the virtual clock: frames of 1/60 s
// on demand, taps at stage points, and the stage drawn by the software
// renderer into pixels or a PNG file.
class HeadlessHost {
 public:
  static constexpr double FRAME = 1.0 / 60;
  // The longest wait at once, in seconds: an hour of frames.
  static constexpr double MAX_WAIT = 3600;

  HeadlessHost(int stageWidth, int stageHeight);
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  Runtime& runtime() { return runtime_; }
  Stage& stage() { return runtime_.stage(); }

  // Runs whole frames of 1/60 s until `seconds` have passed (rounded to the
  // nearest frame), at most MAX_WAIT; none for a wait that is no number.
  // A termination signal (TerminationSignals) ends the wait early.
  void wait(double seconds);
  // A tap: mouse down and up at the stage point, through hit testing.
  void click(double x, double y);

  // Draws what changed on the stage since the last drawing; false when
  // nothing had.
  bool draw();
  // The stage as it is now, opaque, at the stage's size.
  PixelData pixels();
  Result<void> screenshot(const std::filesystem::path& file);

 private:
  bool ensureCanvas();

  Runtime runtime_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace runtime
