#include "runtime/Window.h"

#include <SDL.h>

#include "runtime/KeyboardEvent.h"
#include "runtime/Renderer.h"
#include "runtime/SystemClock.h"
#include "runtime/Trace.h"
#include "runtime/TtfTextLayout.h"

namespace runtime {
static_assert(KeyboardEvent::END == SDLK_END, "KeyboardEvent's key codes are SDL's");

namespace {

MouseEvent::Button buttonOf(Uint8 sdlButton) {
  return sdlButton == SDL_BUTTON_RIGHT ? MouseEvent::Button::Right : MouseEvent::Button::Left;
}

}  // namespace

Window::Window(const std::string& title, int width, int height)
    : runtime_(width, height, std::make_unique<SystemClock>()) {
  TtfTextLayout::installShared();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    trace(std::string("window: no video: ") + SDL_GetError());
    return;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) {
    trace(std::string("window: cannot open a window: ") + SDL_GetError());
    return;
  }
  sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_) {
    trace(std::string("window: no renderer: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<Renderer>(sdl_);
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  followSize();
}

Window::~Window() {
  renderer_.reset();
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run() {
  if (!ok()) return;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  while (true) {
    Uint64 start = SDL_GetPerformanceCounter();
    if (!handleEvents()) return;
    runtime_.runFrame();
    if (renderer_->render(stage())) SDL_RenderPresent(sdl_);
    // Without vsync (or with nothing to draw) keep to about 60 frames a second.
    double spent = double(SDL_GetPerformanceCounter() - start) / double(frequency);
    if (spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
  }
}

bool Window::handleEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) followSize();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) stage().invalidate();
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
      case SDL_KEYDOWN: {
        SDL_Keycode key = e.key.keysym.sym;
        runtime_.keyDown(key, key >= 32 && key < 127 ? std::uint32_t(key) : 0);
        break;
      }
      default:
        break;
    }
  }
  return true;
}

// The stage takes the drawable size of the window.
void Window::followSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  if (w > 0 && h > 0) stage().setSize(w, h);
  stage().invalidate();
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
