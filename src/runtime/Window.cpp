#include "runtime/Window.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "runtime/KeyboardEvent.h"
#include "runtime/MainThreadQueue.h"
#include "runtime/Renderer.h"
#include "runtime/SystemClock.h"
#include "runtime/Trace.h"
#include "runtime/TtfTextLayout.h"

namespace runtime {
static_assert(KeyboardEvent::END == SDLK_END, "KeyboardEvent's key codes are SDL's");

namespace {

constexpr double kFrame = 1.0 / 60;

MouseEvent::Button buttonOf(Uint8 sdlButton) {
  return sdlButton == SDL_BUTTON_RIGHT ? MouseEvent::Button::Right : MouseEvent::Button::Left;
}

// Whether a renderer's drawing is done by a graphics processor. A GL that
// rasterises on the processor (Mesa's llvmpipe and softpipe, and the like)
// is not: it draws and blends every pixel of every frame on the processor,
// where the software renderer draws only what changed.
bool drawsOnGraphicsProcessor(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdl, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return false;
  const std::string name = info.name ? info.name : "";
  if (name != "opengl" && name != "opengles2" && name != "opengles") return true;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* drawer = getString ? getString(kGlRenderer) : nullptr;
  if (!drawer) return false;
  const std::string text = reinterpret_cast<const char*>(drawer);
  trace("window: " + name + " draws with " + text);
  for (const char* emulated : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"})
    if (text.find(emulated) != std::string::npos) return false;
  return true;
}

}  // namespace

Window::Window(const std::string& title, int width, int height, bool fullScreen)
    : runtime_(width, height, std::make_unique<SystemClock>()), windowedWidth_(width), windowedHeight_(height) {
  TtfTextLayout::installShared();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    trace(std::string("window: no video: ") + SDL_GetError());
    return;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowedWidth_,
                             windowedHeight_, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    trace(std::string("window: cannot open a window: ") + SDL_GetError());
    return;
  }
  createRenderer();
  if (!sdl_) {
    trace(std::string("window: no renderer: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<Renderer>(sdl_);
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  // Work posted from other threads wakes the sleeping loop.
  wakeEvent_ = SDL_RegisterEvents(1);
  if (wakeEvent_ != std::numeric_limits<Uint32>::max())
    MainThreadQueue::shared().setWake([type = wakeEvent_] {
      SDL_Event e{};
      e.type = type;
      SDL_PushEvent(&e);
    });
  if (fullScreen) setFullScreen(true);
  followSize();
}

// The renderer that costs least here: an accelerated one where a graphics
// processor draws for it, else the software renderer, whose window pixels
// go straight to the display (SDL would otherwise show them through a GL
// texture, again on the processor). SDL_RENDER_DRIVER picks one by name.
void Window::createRenderer() {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && *asked) {
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  } else {
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdl_ && !drawsOnGraphicsProcessor(sdl_)) {
      SDL_DestroyRenderer(sdl_);
      sdl_ = nullptr;
    }
  }
  if (sdl_) return;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

Window::~Window() {
  MainThreadQueue::shared().setWake(nullptr);
  renderer_.reset();
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::rendererName() const {
  SDL_RendererInfo info{};
  if (!sdl_ || SDL_GetRendererInfo(sdl_, &info) != 0 || !info.name) return {};
  return info.name;
}

// Sleeps until an event, or until a timer, a tween's or a frame listener's
// next frame, or a change waiting to be shown is due; then handles the
// events, runs the frame if it has work and shows what changed, at most a
// frame's worth a frame.
void Window::run() {
  if (!ok()) return;
  const double frequency = double(SDL_GetPerformanceFrequency());
  const auto seconds = [frequency] { return double(SDL_GetPerformanceCounter()) / frequency; };
  double lastDrawn = -kFrame;
  while (true) {
    double wait = runtime_.secondsToWork(kFrame);
    if (!stage().damage().empty()) wait = std::min(wait, std::max(0.0, lastDrawn + kFrame - seconds()));
    SDL_Event e;
    int got = std::isinf(wait) ? SDL_WaitEvent(&e)
              : wait <= 0      ? SDL_PollEvent(&e)
                               : SDL_WaitEventTimeout(&e, int(std::ceil(wait * 1000)));
    for (; got; got = SDL_PollEvent(&e))
      if (!handleEvent(e)) return;
    if (runtime_.secondsToWork(kFrame) <= 0) runtime_.runFrame();
    if (stage().damage().empty() || seconds() - lastDrawn < kFrame) continue;
    lastDrawn = seconds();
    if (renderer_->render(stage())) present();
  }
}

// The software renderer's window keeps its pixels: only the areas drawn go
// to the display. Other renderers show their whole frame.
void Window::present() {
  ++framesDrawn_;
  if (!renderer_->outputKeepsFrame()) {
    SDL_RenderPresent(sdl_);
    return;
  }
  SDL_RenderFlush(sdl_);
  std::vector<SDL_Rect> rects;
  for (const PixelRect& r : renderer_->drawnAreas()) rects.push_back({r.x, r.y, r.width, r.height});
  if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size())) != 0) SDL_RenderPresent(sdl_);
}

bool Window::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) followSize();
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) stage().markAllDamaged();
      followActivity(e.window.event);
      break;
    case SDL_MOUSEBUTTONDOWN:
      runtime_.mouseDown(e.button.x, e.button.y, buttonOf(e.button.button));
      break;
    case SDL_MOUSEBUTTONUP:
      runtime_.mouseUp(e.button.x, e.button.y, buttonOf(e.button.button));
      updateCursor();
      break;
    case SDL_MOUSEMOTION:
      runtime_.mouseMove(e.motion.x, e.motion.y);
      updateCursor();
      break;
    case SDL_KEYDOWN:
      onKey(e.key.keysym.sym, e.key.keysym.mod);
      break;
    default:
      break;
  }
  return true;
}

void Window::onKey(int key, int modifiers) {
  const bool alt = (modifiers & KMOD_ALT) != 0;
  if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
    setFullScreen(!fullScreen_);
    return;
  }
  runtime_.keyDown(key, key >= 32 && key < 127 ? std::uint32_t(key) : 0);
}

void Window::setMinimumSize(int width, int height) {
  if (!window_) return;
  SDL_SetWindowMinimumSize(window_, width, height);
  followSize();
}

void Window::setFullScreen(bool on) {
  if (!window_ || on == fullScreen_) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    trace(std::string("window: cannot switch the full screen: ") + SDL_GetError());
    return;
  }
  fullScreen_ = on;
  // Back in a window: the size it had before.
  if (!on) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  followSize();
}

// The stage takes the drawable size of the window.
void Window::followSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  if (w > 0 && h > 0) stage().setSize(w, h);
  if (!fullScreen_) {
    SDL_GetWindowSize(window_, &w, &h);
    if (w > 0 && h > 0) windowedWidth_ = w, windowedHeight_ = h;
  }
  stage().markAllDamaged();
}

void Window::followActivity(std::uint8_t windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    default: return;
  }
  runtime_.setActive(focused_ && !minimised_);
}

void Window::updateCursor() {
  bool hand = stage().handCursor();
  if (hand == showingHand_) return;
  showingHand_ = hand;
  SDL_SetCursor(hand ? hand_ : arrow_);
}

void Window::showMessage(const std::string& title, const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0)
    trace("runtime: no message box (" + std::string(SDL_GetError()) + ")");
}

}  // namespace runtime
