#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Runtime.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;
union SDL_Event;

namespace runtime {

class Renderer;

// The runtime in a resizable window on real time: SDL input goes to the
// stage's entry points, the stage follows the window's size, the hand cursor
// shows over objects in button mode, and what changed on the stage is drawn
// and shown. Between frames the loop sleeps until an event, a timer or the
// next frame of a tween or a frame listener is due: an idle screen costs
// nothing. The runtime is active while the window has the focus and is not
// minimised.
// F11 and Alt+Enter switch between the window and the full screen.
class Window {
 public:
  // A window of that size, or the full screen.
  Window(const std::string& title, int width, int height, bool fullScreen = false);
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
  // The name of the SDL renderer in use ("software", "opengl", ...).
  std::string rendererName() const;
  // Frames drawn so far.
  std::uint64_t framesDrawn() const { return framesDrawn_; }

  // The player cannot make the window smaller than this.
  void setMinimumSize(int width, int height);
  bool fullScreen() const { return fullScreen_; }
  void setFullScreen(bool on);
  // The size of the window when it is not full screen, as last seen.
  int windowedWidth() const { return windowedWidth_; }
  int windowedHeight() const { return windowedHeight_; }

 private:
  bool handleEvent(const SDL_Event& e);  // false on quit
  void createRenderer();
  void present();
  void followSize();
  void updateCursor();
  void followActivity(std::uint8_t windowEvent);
  void onKey(int key, int modifiers);

  Runtime runtime_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  std::uint32_t wakeEvent_ = 0;  // the SDL event type that posts from other threads push
  std::uint64_t framesDrawn_ = 0;
  bool showingHand_ = false;
  bool focused_ = true;
  bool minimised_ = false;
  bool fullScreen_ = false;
  int windowedWidth_, windowedHeight_;
};

}  // namespace runtime
