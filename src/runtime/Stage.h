#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/Damage.h"
#include "runtime/Rect.h"

#include "runtime/DisplayObjectContainer.h"
#include "runtime/MouseEvent.h"

namespace runtime {

// The root of the display tree: screen size, background, the damage to
// draw again and the input entry points that hit-test and dispatch.
class Stage : public DisplayObjectContainer {
  struct Key {
    explicit Key() = default;
  };

 public:
  // Always made here: input dispatch holds the stage by shared_ptr.
  static std::shared_ptr<Stage> create(int width, int height) { return std::make_shared<Stage>(Key(), width, height); }
  Stage(Key, int width, int height);

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // Fires "resize" on the stage when the size changes.
  void setSize(int width, int height);
  std::uint32_t backgroundColor() const { return background_; }
  void setBackgroundColor(std::uint32_t rgb);

  // The stage pixels to draw again: marked by every change to a drawn
  // object (where it was and where it is), taken by the renderer that
  // draws them. Nothing marked, nothing to draw.
  const Damage& damage() const { return damage_; }
  Damage takeDamage() { return std::exchange(damage_, {}); }
  // Marks a stage area (grown to whole pixels and a pixel around, for
  // smoothing) or the whole stage.
  void markDamaged(const Rect& area);
  void markAllDamaged();
  // While held (a replay's many changes at once), changes mark nothing one
  // by one: the last release marks the whole stage if anything changed.
  class Hold {
   public:
    explicit Hold(Stage* stage);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    Stage* stage_;
  };
  bool held() const { return holds_ > 0; }
  // A change while held.
  void markHeld() { changedWhileHeld_ = true; }
  bool changedWhileHeld() const { return changedWhileHeld_; }

  // Where key presses go (the stage when none or not on this stage).
  std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }
  void setFocus(const std::shared_ptr<DisplayObject>& o) { focus_ = o; }

  // The object a tap at the stage point reaches: the topmost shown object
  // that takes taps, the stage itself where none does. A tap on content that
  // takes no taps goes on to the objects below; if none takes it, to the
  // nearest container above that content that does.
  DisplayObject* hitTest(Point p);

  // An object that takes taps and where it shows: its tap area's bounds in
  // stage coordinates, clipped by the crops above it (not by the stage's
  // edges), empty when it shows nowhere.
  struct TapTaker {
    DisplayObject* object = nullptr;
    Rect shown;
  };
  // Every shown object that listens for taps and takes them, topmost first.
  // It may still lie under something else: tapReceiver tells.
  std::vector<TapTaker> tapTakers();
  // The object whose tap handlers a tap at the stage point runs: the hit
  // target or its nearest parent that listens for taps; nullptr for none.
  DisplayObject* tapReceiver(Point p);
  // Whether a tap handler of the object is listening (mouse-up or click).
  static bool listensForTaps(const DisplayObject& o);

  // Pointer and key input in stage coordinates.
  void mouseDown(double x, double y, MouseEvent::Button button = MouseEvent::Button::Left);
  void mouseUp(double x, double y, MouseEvent::Button button = MouseEvent::Button::Left);
  void mouseMove(double x, double y);
  void keyDown(std::int32_t keyCode, std::uint32_t charCode = 0);

  // Delivers to `target` the "mouseUp" a tap on it would, at its origin.
  void deliverMouseUp(DisplayObject& target);
  // Whether the pointer is over something in button mode.
  bool handCursor() const { return handCursor_; }

 private:
  // A tap on an object misses it, reaches it, or lands on content that
  // takes no taps itself and so passes up to the nearest parent that does.
  struct Hit {
    enum Kind { Miss, PassUp, Taken } kind = Miss;
    DisplayObject* target = nullptr;  // when taken
  };
  void collectTapTakers(DisplayObject& o, std::vector<TapTaker>& found);
  static Hit pick(const DisplayObject& o, Point parentPoint, Point stagePoint);
  void dispatchMouse(DisplayObject& target, const char* type, Point p, MouseEvent::Button button, bool bubbles = true);

  std::weak_ptr<DisplayObject> focus_;
  std::weak_ptr<DisplayObject> downTarget_[2];
  std::vector<std::weak_ptr<DisplayObject>> overChain_;  // target first, then its parents
  Damage damage_;
  int width_, height_;
  std::uint32_t background_ = 0xFFFFFF;
  bool handCursor_ = false;
  int holds_ = 0;
  bool changedWhileHeld_ = false;
};

}  // namespace runtime
