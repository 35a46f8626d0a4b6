#include "runtime/Window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <thread>

#include "runtime/MainThreadQueue.h"
#include "runtime/MouseEvent.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"

using namespace runtime;

namespace {

void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

void pushButton(Uint32 type, int x, int y, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x, e.button.y = y, e.button.button = button;
  push(e);
}

}  // namespace

// SDL's dummy video driver gives a window without a screen; queued events
// then SDL_QUIT run the loop once through.
TEST(Window, SdlInputReachesTheStageAndTheStageFollowsTheWindow) {
  Window window("test", 200, 100);
  ASSERT_TRUE(window.ok());
  EXPECT_EQ(window.stage().stageWidth(), 200);

  auto button = Sprite::create();
  auto face = Shape::create();
  face->drawRect({10, 10, 30, 30}, 0x00FF00);
  button->addChild(face);
  button->setButtonMode(true);
  window.stage().addChild(button);
  std::vector<std::string> seen;
  Listeners listeners;
  for (const char* type : {MouseEvent::CLICK, MouseEvent::RIGHT_CLICK})
    listeners += button->addEventListener(type, [&seen](Event& e) { seen.push_back(e.type()); });
  listeners += window.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&seen](Event& e) {
    seen.push_back("key " + std::to_string(static_cast<KeyboardEvent&>(e).charCode));
  });

  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  pushButton(SDL_MOUSEBUTTONDOWN, 20, 20, SDL_BUTTON_LEFT);
  pushButton(SDL_MOUSEBUTTONUP, 20, 20, SDL_BUTTON_LEFT);
  pushButton(SDL_MOUSEBUTTONDOWN, 25, 25, SDL_BUTTON_RIGHT);
  pushButton(SDL_MOUSEBUTTONUP, 25, 25, SDL_BUTTON_RIGHT);
  pushButton(SDL_MOUSEBUTTONDOWN, 150, 50, SDL_BUTTON_LEFT);  // on the bare stage
  pushButton(SDL_MOUSEBUTTONUP, 150, 50, SDL_BUTTON_LEFT);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_a;
  push(key);
  SDL_SetWindowSize(window.sdlWindow(), 320, 240);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  window.run();
  EXPECT_EQ(seen, (std::vector<std::string>{"click", "rightClick", "key 97"}));
  EXPECT_EQ(window.stage().stageWidth(), 320);
  EXPECT_EQ(window.stage().stageHeight(), 240);
}

TEST(Window, FocusAndMinimisingMakeTheRuntimeActiveOrInactive) {
  Window window("test", 200, 100);
  ASSERT_TRUE(window.ok());
  EXPECT_TRUE(window.runtime().active());
  std::vector<std::string> heard;
  Listeners listeners;
  for (const char* type : {Event::ACTIVATE, Event::DEACTIVATE})
    listeners += window.runtime().addEventListener(type, [&heard](Event& e) { heard.push_back(e.type()); });

  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  for (Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
                       SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED,
                       SDL_WINDOWEVENT_FOCUS_GAINED}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window.sdlWindow());
    e.window.event = change;
    push(e);
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  window.run();
  // Restored without the focus, the window still lacks the player.
  EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate", "deactivate", "activate"}));
  EXPECT_TRUE(window.runtime().active());
}

namespace {

// A quit pushed after `ms` milliseconds (from SDL's timer thread).
SDL_TimerID quitAfter(Uint32 ms) {
  return SDL_AddTimer(
      ms,
      [](Uint32, void*) -> Uint32 {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return 0;
      },
      nullptr);
}

void pushKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = modifiers;
  push(e);
}

void runQueued(Window& window) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  window.run();
}

}  // namespace

// With nothing due the loop sleeps in SDL's event wait: no frame runs and
// the stage is drawn once. A frame listener brings frames at about 60 a
// second, not as fast as the loop can spin.
TEST(Window, SleepsWhileNothingIsDue) {
  Window window("test", 200, 100);
  ASSERT_TRUE(window.ok());
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  MainThreadQueue::shared().drain();  // what earlier work left to come back
  quitAfter(300);
  window.run();
  EXPECT_EQ(window.runtime().frameCount(), 0u);
  EXPECT_EQ(window.framesDrawn(), 1u);

  Listener frames = window.runtime().addEventListener(Event::ENTER_FRAME, [](Event&) {});
  quitAfter(300);
  window.run();
  EXPECT_GT(window.runtime().frameCount(), 3u);
  EXPECT_LT(window.runtime().frameCount(), 40u);
  EXPECT_EQ(window.framesDrawn(), 1u);  // nothing changed
}

// Work posted from another thread wakes the sleeping loop for its frame.
TEST(Window, WorkFromAnotherThreadWakesTheLoop) {
  Window window("test", 200, 100);
  ASSERT_TRUE(window.ok());
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_TimerID fallback = quitAfter(10000);
  auto ran = std::make_shared<bool>(false);  // a post left over if the loop slept on must not dangle
  std::thread worker([ran] {
    SDL_Delay(100);
    MainThreadQueue::shared().post([ran] {
      *ran = true;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
  });
  window.run();
  worker.join();
  SDL_RemoveTimer(fallback);
  EXPECT_TRUE(*ran);
}

// F11 and Alt+Enter switch to the full screen and back; the game hears
// neither key, and the window keeps its size for the next start.
TEST(Window, F11AndAltEnterSwitchTheFullScreen) {
  Window window("test", 900, 500);
  ASSERT_TRUE(window.ok());
  std::vector<int> heard;
  Listener keys = window.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&heard](Event& e) {
    heard.push_back(static_cast<KeyboardEvent&>(e).keyCode);
  });
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  pushKey(SDLK_F11);
  runQueued(window);
  EXPECT_TRUE(window.fullScreen());
  pushKey(SDLK_RETURN, KMOD_LALT);
  runQueued(window);
  EXPECT_FALSE(window.fullScreen());
  pushKey(SDLK_RETURN);
  runQueued(window);
  EXPECT_FALSE(window.fullScreen()) << "Enter alone is the game's";
  EXPECT_EQ(heard, std::vector<int>{SDLK_RETURN});
  EXPECT_EQ(window.windowedWidth(), 900);
  EXPECT_EQ(window.windowedHeight(), 500);
}

// The player cannot make it smaller than the game's smallest layout.
TEST(Window, KeepsToItsSmallestSize) {
  Window window("test", 900, 500);
  ASSERT_TRUE(window.ok());
  window.setMinimumSize(800, 480);
  SDL_SetWindowSize(window.sdlWindow(), 400, 300);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  runQueued(window);
  int w = 0, h = 0;
  SDL_GetWindowSize(window.sdlWindow(), &w, &h);
  EXPECT_GE(w, 800);
  EXPECT_GE(h, 480);
}
