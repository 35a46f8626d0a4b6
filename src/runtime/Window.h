#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Runtime.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;

namespace runtime {

class Renderer;

// The runtime in a resizable window on real time: SDL input goes to the
// stage's entry points, the stage follows the window's size, the hand cursor
// shows over objects in button mode, and the stage is drawn when it changed.
// The runtime is active while the window has the focus and is not minimised.
class Window {
 public:
  Window(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Shows a message in a box of its own and waits until the user closes it;
  // without a display, nothing is shown.
  static void showMessage(const std::string& title, const std::string& text);

  // False when the window or its renderer could not be made (traced).
  bool ok() const { return renderer_ != nullptr; }
  Runtime& runtime() { return runtime_; }
  Stage& stage() { return runtime_.stage(); }
  SDL_Window* sdlWindow() const { return window_; }

  // Runs frames until the window is closed.
  void run();

 private:
  bool handleEvents();  // false on quit
  void followSize();
  void updateCursor();
  void followActivity(std::uint8_t windowEvent);

  Runtime runtime_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool showingHand_ = false;
  bool focused_ = true;
  bool minimised_ = false;
};

}  // namespace runtime
