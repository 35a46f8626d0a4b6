#pragma once
#include <string>
#include <utility>

namespace runtime {

class EventDispatcher;

// A notification with a type text. Subclasses carry payloads (MouseEvent,
// KeyboardEvent, or the game's own events). A bubbling event dispatched on a
// display object goes on to its parents after the object itself.
class Event {
 public:
  // The display tree's event types.
  static constexpr const char* ADDED = "added";                    // bubbles
  static constexpr const char* REMOVED = "removed";                // bubbles
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";    // each object of the subtree
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* ENTER_FRAME = "enterFrame";         // every listener, each frame
  static constexpr const char* RESIZE = "resize";                  // on the stage
  static constexpr const char* COMPLETE = "complete";
  // On the runtime: the program's window gained or lost the player (focus,
  // minimised, restored).
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";

  explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }

  // The object the event was dispatched on, and the one whose listener runs now.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }
  template <class T>
  T* targetAs() const { return dynamic_cast<T*>(target_); }
  template <class T>
  T* currentTargetAs() const { return dynamic_cast<T*>(currentTarget_); }

  // Listeners of the current object still run; no further object is visited.
  void stopPropagation() { stopped_ = true; }
  bool propagationStopped() const { return stopped_; }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  bool stopped_ = false;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
};

}  // namespace runtime
