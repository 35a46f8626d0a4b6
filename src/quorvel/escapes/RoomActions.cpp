// The general action and predicate builders of Room.
#include "quorvel/core/Configuration.h"
#include "quorvel/escapes/Actor.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/language/Language.h"
#include "quorvel/util/Assert.h"
#include "quorvel/util/Duration.h"
#include "quorvel/util/Transition.h"
#include "quorvel/util/Utility.h"
#include "runtime/Bitmap.h"
#include "runtime/MouseEvent.h"

namespace quorvel::escapes {

using util::Duration;
using util::Utility;

// --- Wiring builders ---------------------------------------------------------------

void Room::actionUse(const Object& object, ObjectAction action, Predicate predicate, Action completion) {
  // The predicate is tested first, so a refused tap runs neither the action nor the completion.
  // The test can itself change state: a predicate from predicateItem has already taken the item
  // out of the inventory by the time the action starts.
  assignClickEvent(object, [object, action = std::move(action), predicate = std::move(predicate),
                            completion = std::move(completion)] {
    if (!evaluatePredicate(predicate)) return;
    action(object);
    Utility::execute(completion);
  });
}

void Room::actionRemove(const Object& object, ObjectAction action, Predicate predicate) {
  assignClickEvent(object, [this, object, action = std::move(action), predicate = std::move(predicate)] {
    if (!evaluatePredicate(predicate)) return;
    // The object is disabled before the action runs, so an action that tests enabled states
    // already finds this one gone.
    changeEnabledState(object, false);
    action(object);
  });
}

// A null newTarget turns the flip into a plain removal, which is how screwPanel uses it. The
// completion comes after both state changes because callers such as screwPanel and
// actionSpotDifference test enabled states in it.
void Room::actionFlip(const Object& target, Flippable newTarget, Predicate predicate, Action completion,
                      bool animated) {
  assignClickEvent(target, [this, target, newTarget = std::move(newTarget), predicate = std::move(predicate),
                            completion = std::move(completion), animated] {
    if (!evaluatePredicate(predicate)) return;
    changeEnabledState(target, false, animated);
    if (newTarget) changeEnabledState(newTarget, true, animated);
    Utility::execute(completion);
  });
}

// Chains the objects so that a tap on one hides it and shows the next; the final object gets no
// handler here. With three objects k takes 0 and 1, and only k = 1 meets k + 2 == 3, so the
// completion belongs to the flip from the second to the third. Each link holds its own copy of the
// predicate and tests it again at its tap.
void Room::actionFlipMultiple(const std::vector<Object>& objects, Predicate predicate, Action completion) {
  util::Assert(objects.size() >= 2);
  for (std::size_t k = 0; k + 1 < objects.size(); ++k) {
    const bool last = k + 2 == objects.size();
    assignClickEvent(objects[k], [this, from = objects[k], to = objects[k + 1], predicate,
                                  completion = last ? completion : Action{}] {
      if (!evaluatePredicate(predicate)) return;
      changeEnabledState(from, false, true);
      changeEnabledState(to, true, false);
      Utility::execute(completion);
    });
  }
}

void Room::actionTake(const Object& target, const Object& item, Predicate predicate, Action completion) {
  assignClickEvent(target, [this, target, item, predicate = std::move(predicate), completion = std::move(completion)] {
    if (!evaluatePredicate(predicate)) return;
    changeEnabledState(target, false);
    inventory_->addItem(item);
    Utility::execute(completion);
    // The flight aims at the item's own position, so it starts only after addItem. The target is
    // already disabled here and serves only as the starting point.
    flyToInventory(target, item);
  });
}

void Room::actionMove(const Object& target, const Document& scene, Predicate predicate, bool transparent,
                      Action completion, Action popCallback, bool disablesBackButton) {
  actionUse(
      target,
      [this, scene, transparent, popCallback = std::move(popCallback), disablesBackButton](const Object& tapped) {
        // The record is a local, so the pointer handed to push is good only until this handler
        // returns.
        const ZoomRecord zoom = zoomRecordFor(tapped, 3);
        sceneStack_->push(scene, transparent, &zoom, popCallback, disablesBackButton);
      },
      std::move(predicate), std::move(completion));
}

void Room::actionExit(const Object& target, Predicate predicate, Action completion, const std::string& exitEvent) {
  actionUse(
      target,
      [this, exitEvent](const Object& tapped) {
        emit({"room.exit.", exitEvent});
        // The zoom needs a scene on the stack to act on, so with no scene records the room
        // finishes without it. It has to come before finishRoom.
        if (Duration::lowCostAnimationEnabled() && sceneStack_->sceneRecordCount() > 0)
          sceneStack_->zoomIn(zoomRecordFor(tapped, 2));
        finishRoom(exitEvent);
      },
      std::move(predicate), std::move(completion));
}

void Room::actionRedirect(const Object& target, const Object& other, Predicate predicate) {
  assignClickEvent(
      target,
      [other, predicate = std::move(predicate)] {
        // Only this predicate is tested here; the simulated tap then goes through whatever handler
        // the other object has, including that handler's own predicate.
        if (evaluatePredicate(predicate)) simulateTap(other);
      },
      true);
}

void Room::actionShowZoom(const Object& item, const Document& zoom, Action onShow, Action onHide) {
  inventory_->defineTrigger(
      item,
      [this, item, zoom, onShow = std::move(onShow), onHide = std::move(onHide)] {
        // The item leaves the inventory while its zoom is open, and the callback given to push
        // puts it back before onHide runs. An onHide that looks for the item therefore finds it
        // again.
        sceneStack_->push(zoom, true, nullptr, [this, item, onHide] {
          inventory_->addItem(item, false);
          Utility::execute(onHide);
        });
        inventory_->removeItem(item);
        Utility::execute(onShow);
      },
      {});
}

void Room::actionCombination(const Object& itemA, const Object& itemB, const Object& result, Action callback) {
  inventory_->defineCombination(itemA, itemB, result, std::move(callback));
}

// --- Closure builders -------------------------------------------------------------------

Room::Action Room::actionMultiple(std::vector<Action> actions, Predicate predicate) {
  return [actions = std::move(actions), predicate = std::move(predicate)] {
    // The predicate is tested once for the whole list. An early action that makes it false does
    // not stop the later ones.
    if (!evaluatePredicate(predicate)) return;
    for (const auto& action : actions) Utility::execute(action);
  };
}

Room::Action Room::actionAddItem(const Object& item) {
  return [this, item] { inventory_->addItem(item); };
}

Room::Action Room::actionRemoveItem(const Object& item, Predicate predicate) {
  return [this, item, predicate = std::move(predicate)] {
    if (evaluatePredicate(predicate)) inventory_->removeItem(item);
  };
}

Room::Action Room::actionEnable(std::vector<Flippable> objects, Predicate predicate) {
  // The predicate is tested each time the action runs, not when it is built, so one action can be
  // refused now and work later.
  return [this, objects = std::move(objects), predicate = std::move(predicate)] {
    if (!evaluatePredicate(predicate)) return;
    for (const auto& o : objects) changeEnabledState(o, true);
  };
}

Room::Action Room::actionDisable(std::vector<Flippable> objects, Predicate predicate) {
  return [this, objects = std::move(objects), predicate = std::move(predicate)] {
    if (!evaluatePredicate(predicate)) return;
    for (const auto& o : objects) changeEnabledState(o, false);
  };
}

Room::Action Room::actionToggle(std::vector<Flippable> objects, Predicate predicate) {
  return [this, objects = std::move(objects), predicate = std::move(predicate)] {
    if (!evaluatePredicate(predicate)) return;
    // Each object is inverted from its own state, so a mixed group stays mixed: on, off, on
    // becomes off, on, off.
    for (const auto& o : objects) changeEnabledState(o, !o->enabled());
  };
}

Room::Action Room::actionPopScene() {
  return [this] { sceneStack_->pop(); };
}

Room::Action Room::actionGate(Predicate predicate, Action success, Action fail) {
  return [predicate = std::move(predicate), success = std::move(success), fail = std::move(fail)] {
    // The predicate is evaluated exactly once, which matters when it uses up an item; testing it
    // again to choose the other branch could give a different answer.
    Utility::execute(evaluatePredicate(predicate) ? success : fail);
  };
}

Room::Action Room::actionGateMapping(std::vector<std::pair<Predicate, Action>> mapping) {
  return [mapping = std::move(mapping)] {
    // The first pair whose predicate holds wins, so the order of the mapping is its priority.
    // Later predicates are not even evaluated, and an item they would use up stays in the
    // inventory. When none holds, nothing runs.
    for (const auto& [predicate, action] : mapping) {
      if (!evaluatePredicate(predicate)) continue;
      Utility::execute(action);
      return;
    }
  };
}

Room::Action Room::actionActorDeliverLines(const std::string& lineKey, bool tapToContinue, Action onComplete) {
  // Builds the action for a single line; Actor::chainLines receives it as the factory for the
  // lines under lineKey. The actor and the text are looked up when a line starts, not when the
  // chain is built. Without an actor, the line returns without calling complete.
  auto deliverOne = [this](const std::string& key, bool waits, Action complete) -> Action {
    return [this, key, waits, complete = std::move(complete)] {
      if (!actor_) return;
      if (!actor_->visible() || !actor_->parent()) emit("actor.show");
      actor_->deliverLine(language::Language::shared().getText(key), waits, [this, key, complete] {
        // The follow-up runs before the used event is emitted, so listeners hear of the line only
        // after complete has returned.
        Utility::execute(complete);
        emit({"actor.used.", key});
      });
    };
  };
  return Actor::chainLines(lineKey, tapToContinue, std::move(onComplete), deliverOne);
}

// --- Predicates ----------------------------------------------------------------------------

Room::Predicate Room::predicateItem(const Object& item) { return predicateAnyOfItems({item}); }

// Answering true has a side effect: the matching selected item is removed from the inventory.
// Evaluate it once per tap, and only where the item should really be spent. An empty list gives
// false.
Room::Predicate Room::predicateAnyOfItems(std::vector<Object> items) {
  return [this, items = std::move(items)] {
    for (const auto& item : items) {
      if (inventory_->selectedItem() != item) continue;
      inventory_->removeItem(item);
      return true;
    }
    return false;
  };
}

// Unlike predicateItem, this leaves the item in the inventory, so one tool can serve several taps;
// screwPanel relies on that and removes the tool itself at the end.
Room::Predicate Room::predicateItemMultiUse(const Object& item) {
  return [this, item] { return inventory_->selectedItem() == item; };
}

Room::Predicate Room::predicateNotItem(const Object& item) {
  return [this, item] { return inventory_->selectedItem() != item; };
}

// Only compares and never removes an item. An empty list gives true.
Room::Predicate Room::predicateNoneOfItems(std::vector<Object> items) {
  return [this, items = std::move(items)] {
    return std::find(items.begin(), items.end(), inventory_->selectedItem()) == items.end();
  };
}

Room::Predicate Room::predicateInInventory(const Object& item) {
  return [this, item] { return inventory_->hasItem(item); };
}

Room::Predicate Room::predicateNotInInventory(const Object& item) {
  return [this, item] { return !inventory_->hasItem(item); };
}

Room::Predicate Room::predicateEnabled(const Flippable& target) {
  return [target] { return target->enabled(); };
}

Room::Predicate Room::predicateDisabled(const Flippable& target) {
  return [target] { return !target->enabled(); };
}

Room::Predicate Room::predicateCorrect(const Object& object) {
  return [object] { return object->isCorrect; };
}

// Stops at the first predicate that fails, so the order matters for those with side effects: an
// item predicate placed last is reached, and its item spent, only when all the others hold. An
// empty list gives true.
Room::Predicate Room::predicateAnd(std::vector<Predicate> predicates) {
  return [predicates = std::move(predicates)] {
    for (const auto& p : predicates)
      if (!evaluatePredicate(p)) return false;
    return true;
  };
}

Room::Predicate Room::predicateMultiple(const std::vector<Flippable>& objects,
                                        const std::function<Predicate(const Flippable&)>& builder) {
  std::vector<Predicate> predicates;
  // The builder is called now, once per object; the predicates it returns are evaluated later,
  // when the combined one is asked.
  for (const auto& o : objects) predicates.push_back(builder(o));
  return predicateAnd(std::move(predicates));
}

// Wires the screws so that the tool removes them one by one, and whenFree runs once nothing holds
// the panel any more. With two screws, the first tap leaves the second enabled, so panel.free is
// false and pieceGone does nothing; the second tap makes it true. For the objects in alsoHolding
// no handler is set here, so the caller must run the returned pieceGone when one of them goes.
Room::ScrewPanel Room::screwPanel(const std::vector<Object>& screws, const Object& tool, std::vector<Action> whenFree,
                                  std::vector<Flippable> alsoHolding) {
  std::vector<Flippable> holding = std::move(alsoHolding);
  holding.insert(holding.end(), screws.begin(), screws.end());
  ScrewPanel panel;
  panel.free = predicateMultiple(holding, [this](const Flippable& o) { return predicateDisabled(o); });
  // Appended last, so the tool is still in the inventory while the caller's actions run.
  whenFree.push_back(actionRemoveItem(tool));
  panel.pieceGone = actionMultiple(std::move(whenFree), panel.free);
  for (const auto& screw : screws) actionFlip(screw, {}, predicateItemMultiUse(tool), panel.pieceGone);
  return panel;
}

// --- Helpers ----------------------------------------------------------------------------------

ZoomRecord Room::zoomRecordFor(const Object& target, double scale) const {
  const auto area = target->hitArea();
  const runtime::DisplayObject& spot = area ? *area : *target;
  const runtime::Rect box = spot.bounds();  // its width and height, measured once
  const auto& configuration = core::Configuration::get();
  // The record is centred on the middle of the tap region: a spot at x = 100 with a width of 40
  // gives 120.
  return ZoomRecord::makeCenteredRecord(spot.x() + box.width / 2, spot.y() + box.height / 2, scale,
                                        configuration.sceneWidth, configuration.sceneHeight);
}

void Room::flyToInventory(const Object& target, const Object& item) {
  const double length = Duration::itemPickup();
  if (length <= 0) return;  // the copy would arrive as it leaves
  const auto picture = std::dynamic_pointer_cast<runtime::Bitmap>(item->getChildByName("bitmap"));
  if (!picture || !picture->pixels()) return;
  // A dummy target is measured by its hit area, when it has one, instead of by itself.
  const auto area = target->isDummy ? target->hitArea() : nullptr;
  const runtime::DisplayObject& origin = area ? *area : *target;
  // Both ends are converted through global coordinates into the room's space, because the copy
  // becomes a child of the room while the target and the item may have other parents.
  const runtime::Point start = globalToLocal(origin.localToGlobal({origin.width() / 2, origin.height() / 2}));
  const runtime::Point finish = globalToLocal(item->localToGlobal({0, 0}));

  auto copy = runtime::Bitmap::create(picture->pixels(), true);
  copy->setAlpha(0);
  copy->setPosition(start.x, start.y);
  // The copy is not a child of the inventory and so does not inherit its scale; it has to be set
  // by hand.
  copy->setScaleX(inventory_->scaleX());
  copy->setScaleY(inventory_->scaleY());
  addChild(copy);
  // The end callback holds the copy weakly, so the tween's callback does not keep it alive, and it
  // does nothing if the copy has already been removed.
  std::weak_ptr<runtime::DisplayObject> weakCopy = copy;
  util::Transition::to(copy, length, {{"x", finish.x}, {"y", finish.y}, {"alpha", 1}}, [weakCopy] {
    if (auto c = weakCopy.lock(); c && c->parent()) c->parent()->removeChild(c);
  });
}

}  // namespace quorvel::escapes
