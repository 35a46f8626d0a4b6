#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quorvel/escapes/ZoomRecord.h"
#include "quorvel/escapes/events/GameplayEvent.h"
#include "runtime/Sprite.h"

namespace quorvel::escapes {

// The room's navigation between its scenes, "#sceneStack": the main scene at
// the bottom, close-ups above it. Pushing fades a scene in while the one
// below zooms towards the tapped spot; popping fades the top out and lets
// the one below zoom back. Every push and pop sends a gameplay message
// ("SceneStack.push.Room1Safe", "SceneStack.pop.Room1Safe").
class SceneStack : public runtime::Sprite {
 public:
  using Content = std::shared_ptr<runtime::DisplayObject>;

  static std::shared_ptr<SceneStack> create() { return std::make_shared<SceneStack>(); }
  SceneStack();

  // Shows `scene` on top. Pushing the scene right under the top is going
  // back (a pop); pushing one deeper first drops the records between it and
  // the top silently. A transparent push lays the scene over a dimmed
  // backdrop and keeps the scene below drawn.
  void push(const Content& scene, bool transparent = false, const ZoomRecord* zoom = nullptr,
            std::function<void()> popCallback = {}, bool disablesBackButton = false);
  // Sets the scene's display to `zoom` at once, then pushes it.
  void pushIntro(const Content& scene, const ZoomRecord& zoom);
  // Removes the top record, running its pop callback.
  void pop();
  // Zooms the top scene into `zoom` (the exit zoom). The stack must not be empty.
  void zoomIn(const ZoomRecord& zoom);

  int sceneRecordCount() const { return int(records_.size()); }
  bool topSceneDisablesBackButton() const { return !records_.empty() && records_.back().disablesBackButton; }
  // The scene of the top record, or none.
  Content topScene() const { return records_.empty() ? nullptr : records_.back().actualContent; }
  // The holder of the shown contents, top last.
  const std::shared_ptr<runtime::Sprite>& container() const { return container_; }
  // Called with each message before the listeners hear it.
  void setMessageHandler(events::GameplayHandler handler) { messageHandler_ = std::move(handler); }

 private:
  struct SceneRecord {
    std::string name;
    ZoomRecord zoom;
    Content content;  // the scene, or its wrapper with the backdrop
    std::function<void()> popCallback;
    Content actualContent;
    bool disablesBackButton = false;
  };

  void dropRecord(SceneRecord& record);
  bool holds(const Content& content) const;
  // Takes a faded-out content out of the holder, unless it is shown again.
  void takeOut(const Content& content);
  // A message from its parts, joined only if a listener reads it.
  void emit(std::initializer_list<std::string_view> parts);

  std::shared_ptr<runtime::Sprite> container_;
  std::vector<SceneRecord> records_;
  events::GameplayHandler messageHandler_;
};

}  // namespace quorvel::escapes
