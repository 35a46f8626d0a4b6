/*
 * Keeps scenes on a stack and animates the change between them: the new top fades in while the one
 * below moves to a zoom position, and a pop reverses this. Each record pairs the scene with the
 * object really placed in the container, which is a wrapper with a dark backdrop for a transparent
 * scene. Pushing a scene that already lies deeper goes back to it instead of adding it twice.
 * Records change at once while the fades run on, so the end of a fade-out checks the stack again
 * before it removes anything.
 */
#include "quorvel/escapes/SceneStack.h"

#include "quorvel/core/Configuration.h"
#include "quorvel/escapes/events/GameplayEvent.h"
#include "quorvel/util/Duration.h"
#include "quorvel/util/Transition.h"
#include "quorvel/util/Utility.h"
#include "runtime/Shape.h"
#include "runtime/Trace.h"

namespace quorvel::escapes {

using util::Duration;
using util::Transition;

namespace {

constexpr double BACKDROP_ALPHA = 0.54;

// The properties a zoom record gives a scene. One list, its names made
// once: a transition reads it before it returns, and a replay zooms by the
// thousand.
const Transition::Values& displayProperties(const ZoomRecord& z) {
  // The values are set by position below, so the order of names here must not change. Every call
  // overwrites the same list, and a caller that wants to keep the result has to copy it.
  static Transition::Values values{{"x", 0}, {"y", 0}, {"scaleX", 0}, {"scaleY", 0}, {"alpha", 0}};
  values[0].second = z.centerX, values[1].second = z.centerY;
  values[2].second = values[3].second = z.scale;
  values[4].second = z.alpha;
  return values;
}

// A scene in full view, and one faded out: every push and pop goes to them.
const Transition::Values& unzoomed() {
  // A real copy, because the next call of displayProperties would otherwise change what full view
  // means.
  static const Transition::Values values = Transition::Values(displayProperties(ZoomRecord::NO_ZOOM));
  return values;
}
const Transition::Values& fadedOut() {
  static const Transition::Values values{{"alpha", 0}};
  return values;
}

// Only a container has children to switch, so the cast is made after that check.
void setTappable(runtime::DisplayObject& o, bool tappable) {
  o.setMouseEnabled(tappable);
  if (o.isContainer()) static_cast<runtime::DisplayObjectContainer&>(o).setMouseChildren(tappable);
}

}  // namespace

SceneStack::SceneStack() : container_(runtime::Sprite::create()) {
  setName("#sceneStack");
  container_->setName("container");
  addChild(container_);
}

// A push has three outcomes: nothing if the scene is already on top, a pop if it lies below, and a
// new record otherwise. When it goes back, the zoom, callback and flag passed in are not used.
void SceneStack::push(const Content& scene, bool transparent, const ZoomRecord* zoom,
                      std::function<void()> popCallback, bool disablesBackButton) {
  const int count = sceneRecordCount();
  if (count > 0 && records_.back().actualContent == scene) {
    runtime::trace("NOTE(Belvik): The scene is already on top: " + scene->name());
    return;
  }
  // A deeper scene: drop the records between it and the top without a word.
  for (int i = 0; i < count - 2; ++i) {
    if (records_[i].actualContent != scene) continue;
    for (int k = i + 1; k < count - 1; ++k) dropRecord(records_[k]);
    records_.erase(records_.begin() + i + 1, records_.end() - 1);
    break;
  }
  if (sceneRecordCount() >= 2 && records_[records_.size() - 2].actualContent == scene) {
    pop();
    return;
  }

  // This is the wrapper if the old top is transparent, so its backdrop fades and zooms along with
  // it.
  const Content oldTop = records_.empty() ? nullptr : records_.back().content;
  SceneRecord record{scene->name(), zoom ? *zoom : ZoomRecord::NO_ZOOM, scene, std::move(popCallback), scene,
                     disablesBackButton};
  if (transparent) {
    auto wrapper = runtime::Sprite::create();
    auto backdrop = runtime::Shape::create();
    const auto& configuration = core::Configuration::get();
    backdrop->drawRect({0, 0, double(configuration.contentWidth), double(configuration.contentHeight)}, 0x000000);
    backdrop->setAlpha(BACKDROP_ALPHA);
    wrapper->addChild(backdrop);
    wrapper->addChild(scene);
    record.content = wrapper;
  }
  const Content& content = record.content;  // moved into the records last

  Transition::stop(content);
  if (oldTop) Transition::stop(oldTop);
  // The fade starts from invisible. A scene that was hidden or made untappable by an earlier push
  // or pop is also shown and switched on again here.
  content->setAlpha(0);
  content->setVisible(true);
  setTappable(*content, true);

  // The old top hides once the new one is in: at once as a replay runs.
  const double fade = transparent ? Duration::sceneZoomFade() : oldTop ? Duration::sceneFade() : Duration::intro();
  if (Transition::finishedAtOnce(content, fade, unzoomed())) {
    if (oldTop && !transparent) oldTop->setVisible(false);
  } else {
    // The old top is held weakly, so a running fade doesn't keep it alive. Under a transparent
    // scene it stays visible.
    Transition::to(content, fade, unzoomed(), [weakOld = std::weak_ptr<runtime::DisplayObject>(oldTop), transparent] {
      if (auto old = weakOld.lock(); old && !transparent) old->setVisible(false);
    });
  }
  if (oldTop) {
    setTappable(*oldTop, false);
    Transition::to(oldTop, Duration::sceneZoom(), displayProperties(record.zoom));
  }

  // Added before the record is moved, since content refers into that record.
  container_->addChild(content);
  records_.push_back(std::move(record));
  emit({"SceneStack.push.", scene->name()});
}

void SceneStack::pushIntro(const Content& scene, const ZoomRecord& zoom) {
  // Sets the position and scale from which push then moves the scene to full view. The alpha of
  // the zoom has no effect, as push starts from 0.
  Transition::apply(scene, displayProperties(zoom));
  push(scene);
}

void SceneStack::pop() {
  if (records_.empty()) {
    runtime::trace("NOTE(Belvik): Can't pop scene if there are no scenes!");
    return;
  }
  SceneRecord removed = std::move(records_.back());
  // The record is off the stack and its scene untappable before the callback runs, so a callback
  // that asks for or changes the stack finds it without this scene.
  records_.pop_back();
  setTappable(*removed.content, false);
  util::Utility::execute(removed.popCallback);

  // Read after the callback, which may itself have pushed or popped.
  const Content newTop = records_.empty() ? nullptr : records_.back().content;
  if (newTop) Transition::stop(newTop);
  Transition::stop(removed.content);
  if (newTop) {
    newTop->setVisible(true);
    setTappable(*newTop, true);
    Transition::to(newTop, Duration::sceneZoom(), unzoomed());
  }
  // Faded out, the scene leaves the holder: at once as a replay runs.
  const double fadeBack = Duration::sceneFadeBack();
  if (Transition::finishedAtOnce(removed.content, fadeBack, fadedOut())) {
    takeOut(removed.content);
  } else {
    // Both pointers are weak, so the fade keeps neither the stack nor the scene alive, and nothing
    // happens if one is gone by its end.
    Transition::to(removed.content, fadeBack, fadedOut(),
                   [self = weak_from_this(), gone = std::weak_ptr<runtime::DisplayObject>(removed.content)] {
                     const auto stack = std::static_pointer_cast<SceneStack>(self.lock());
                     if (const auto content = gone.lock(); stack && content) stack->takeOut(content);
                   });
  }
  emit({"SceneStack.pop.", removed.name});
}

// Needs at least one scene on the stack. The record stays in place: the top is only made
// untappable and moved to the zoom.
void SceneStack::zoomIn(const ZoomRecord& zoom) {
  const Content& top = records_.back().content;
  Transition::stop(top);
  setTappable(*top, false);
  Transition::to(top, Duration::outro(), displayProperties(zoom));
}

// Takes the object out of the container only. Erasing the record is left to the caller, and
// neither a callback nor a message follows.
void SceneStack::dropRecord(SceneRecord& record) {
  Transition::stop(record.content);
  container_->removeChild(record.content);
}

void SceneStack::takeOut(const Content& content) {
  if (!holds(content)) container_->removeChild(content);  // pushed again while it faded: it stays
}

// Compares the displayed object, so for a transparent scene it looks for the wrapper and not the
// scene inside it.
bool SceneStack::holds(const Content& content) const {
  for (const auto& r : records_)
    if (r.content == content) return true;
  return false;
}

void SceneStack::emit(std::initializer_list<std::string_view> parts) {
  events::GameplayEvent event(parts);
  // The handler gets the event before the listeners do.
  if (messageHandler_) messageHandler_(event);
  dispatchEvent(event);
}

}  // namespace quorvel::escapes
