/*
 * Keeps the items the player carries as a column of cells and decides what a tap on one does.
 * items_ holds the order, and every add or remove ends by bringing cells, highlights and name
 * label in line with it. A tap reaches onItemTapped, which calls setSelectedItem; that may fire a
 * combination, which itself removes and adds items, or a trigger. Changes go out as messages
 * through emit, and adds and removes are also told to Game for the walkthrough steps.
 */
#include "quorvel/escapes/Inventory.h"

#include <algorithm>

#include "quorvel/core/Configuration.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/escapes/ItemNameLabel.h"
#include "quorvel/escapes/ItemsInfo.h"
#include "quorvel/escapes/events/GameplayEvent.h"
#include "quorvel/escapes/events/InventoryEvent.h"
#include "quorvel/scenes/InventoryView.h"
#include "quorvel/util/Duration.h"
#include "quorvel/util/Transition.h"
#include "runtime/Bitmap.h"
#include "runtime/MouseEvent.h"
#include "runtime/Trace.h"

namespace quorvel::escapes {

using util::Duration;
using util::Transition;

namespace {

constexpr double BLINK_GAIN = 1.5;

// The item's picture with every colour channel multiplied by 1.5, drawn
// additively over it while it blinks; none for an item without a picture.
std::shared_ptr<runtime::Bitmap> brightCopy(export_::InteractiveSprite& item) {
  auto picture = std::dynamic_pointer_cast<runtime::Bitmap>(item.getChildByName("bitmap"));
  if (!picture || !picture->pixels()) return nullptr;
  // Works on a copy, since the item's own picture must keep its colours. Channels are capped: 100
  // becomes 150, 200 becomes 255; opacity stays as it is.
  auto pixels = std::make_shared<runtime::PixelData>(*picture->pixels());
  for (std::size_t i = 0; i < pixels->rgba.size(); i += 4)
    for (std::size_t c = 0; c < 3; ++c)
      pixels->rgba[i + c] = std::uint8_t(std::min(255.0, pixels->rgba[i + c] * BLINK_GAIN));
  auto copy = runtime::Bitmap::create(std::move(pixels), true);
  copy->setPosition(picture->x(), picture->y());
  copy->setBlendMode(runtime::BlendMode::Add);
  copy->setAlpha(0);
  return copy;
}

}  // namespace

Inventory::Inventory()
    : view_(scenes::InventoryView::create()), tooltip_(ItemNameLabel::create()) {
  setName("#inventory");
  // The column takes taps through its view and its items only: a tap on the
  // item's name, which stands over the scene, goes on to the scene below.
  setMouseEnabled(false);
  view_->container->setMouseChildren(true);
  view_->container->setMouseEnabled(false);
  addChild(view_);
  addChild(tooltip_);
  tooltip_->setVisible(false);
  tooltip_->setX(-tooltip_->width());  // left of the column; moved again when its text changes
}

Inventory::~Inventory() = default;

void Inventory::addItem(const Item& item, bool fromScene) {
  auto holder = runtime::Sprite::create();
  holder->setName("#item");
  view_->container->addChild(holder);
  holder->addChild(item);
  item->setMouseChildren(false);
  // The whole cell is the item's place: a tap beside its picture is its own.
  item->setHitArea(holder);
  // Kept by item address so that removeItem can end just this listener; the target test drops
  // events from other objects.
  taps_[item.get()] = item->addEventListener(runtime::MouseEvent::MOUSE_UP, [this, raw = item.get()](runtime::Event& e) {
    if (e.target() == raw) onItemTapped(std::static_pointer_cast<export_::InteractiveSprite>(raw->shared()));
  });

  item->setAlpha(0);
  std::weak_ptr<export_::InteractiveSprite> weakItem = item;
  std::weak_ptr<int> alive = alive_;
  // Both pointers are weak: the item may be gone, or dispose may have reset alive_, before the
  // delay or fade ends.
  auto blinkLater = [this, weakItem, alive] {
    if (auto i = weakItem.lock(); i && !alive.expired()) blink(i);
  };
  // An item from the scene stays invisible for the pickup time and then appears in blink; any
  // other fades in over the same time first.
  if (fromScene)
    Transition::delay(Duration::itemPickup(), alive_, blinkLater);
  else
    Transition::to(item, Duration::itemPickup(), {{"alpha", 1}}, blinkLater);

  items_.push_back(item);
  syncItemPositions();
  syncSelectionVisibility();
  emit({"Inventory.add.", item->name()});
  Game::itemAdded(item->itemName);
}

void Inventory::removeItem(const Item& item) {
  if (!hasItem(item)) {
    runtime::trace("removeItem(item). Item doesn't exist.");
    return;
  }
  // Deselected while still in the list, so a deactivate action that runs here still finds the item
  // in the inventory.
  if (selected_ == item) setSelectedItem(nullptr);
  taps_.erase(item.get());
  item->setHitArea(nullptr);
  items_.erase(std::find(items_.begin(), items_.end(), item));
  if (auto* holder = item->parent()) view_->container->removeChild(holder->shared());
  syncItemPositions();
  syncSelectionVisibility();
  emit({"Inventory.remove.", item->name()});
  setTooltipVisible(false);
  Game::itemRemoved(item->itemName);
}

void Inventory::dispose() {
  alive_.reset();
  taps_.clear();
}

void Inventory::defineCombination(const Item& a, const Item& b, const Item& result, Action callback) {
  combinations_.push_back({a, b, result, std::move(callback)});
}

void Inventory::defineTrigger(const Item& item, Action activate, Action deactivate) {
  triggers_.push_back({item, std::move(activate), std::move(deactivate)});
}

bool Inventory::hasItem(const Item& item) const {
  return item && std::find(items_.begin(), items_.end(), item) != items_.end();
}

void Inventory::setSelectedItem(const Item& item) {
  // Choosing the selected item again deselects it.
  const Item next = item == selected_ ? nullptr : item;
  const Item old = selected_;
  const Combination* combination = nullptr;
  // The first match in order of definition wins; a pair fires whichever of its two items was
  // chosen first.
  for (const auto& c : combinations_) {
    if ((!c.itemB && c.itemA == next) || (c.itemA == next && c.itemB == old) || (c.itemB == next && c.itemA == old)) {
      combination = &c;
      break;
    }
  }
  const Trigger* nextTrigger = next ? triggerOf(next) : nullptr;
  const Trigger* oldTrigger = old ? triggerOf(old) : nullptr;

  // Set before any callback, so a trigger's action already sees the new selection.
  selected_ = next;
  if (combination) {
    const Combination fired = *combination;  // the lists may grow while it runs
    removeItem(fired.itemA);
    removeItem(fired.itemB);
    addItem(fired.result, false);
    if (fired.callback) fired.callback();
    // Nothing stays selected after a combination, not even an item its callback selected.
    selected_ = nullptr;
  } else if (nextTrigger) {
    // Moving from one item with a trigger to another calls only the new one's activate, not the
    // old one's deactivate. The action is copied first, as it may define triggers and so move the
    // list.
    if (const Action activate = nextTrigger->activate) activate();
  } else if (oldTrigger) {
    if (const Action deactivate = oldTrigger->deactivate) deactivate();
  }
  syncSelectionVisibility();
}

void Inventory::onItemTapped(const Item& item) {
  if (!hasItem(item)) return;
  events::InventoryEvent clicked(item);
  dispatchEvent(clicked);
  const Item old = selected_;
  setSelectedItem(item);
  const Item now = selected_;  // the message's parts outlive what its listeners do
  // Judged by the selection before and after, not by the tapped item: choosing B while A is
  // selected reports a swap, but if the pair combines, nothing is selected and A is reported as
  // deselected.
  if (old && now) {
    emit({"Inventory.swap.", old->name(), ".", now->name()});
    setTooltipVisible(true);
  } else if (old) {
    emit({"Inventory.deselect.", old->name()});
    setTooltipVisible(false);
  } else if (now) {
    emit({"Inventory.select.", now->name()});
    setTooltipVisible(true);
  }
}

void Inventory::blink(const Item& item) {
  item->setAlpha(1);
  const double length = Duration::itemPickupBlink();
  if (length <= 0) return;  // the overlay would come and go at once
  auto overlay = brightCopy(*item);
  if (!overlay) return;
  item->addChild(overlay);
  std::weak_ptr<runtime::DisplayObject> weakOverlay = overlay;
  Transition::blink(overlay, length, {{"alpha", 1}}, 1, [weakOverlay] {
    if (auto o = weakOverlay.lock(); o && o->parent()) o->parent()->removeChild(o);
  });
}

void Inventory::syncItemPositions() {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (auto* holder = items_[i]->parent())
      holder->setY(double(i) * core::Configuration::get().itemHeight + core::Configuration::get().itemStartOffset);
}

void Inventory::syncSelectionVisibility() {
  const auto& backgrounds = view_->selectedItemBackgroundCollection;
  const auto& foregrounds = view_->selectedItemForegroundCollection;
  // Both collections are walked by the size of the first, so they must pair up. The test before
  // setEnabled leaves unchanged highlights alone.
  for (std::size_t i = 0; i < backgrounds.size(); ++i) {
    const bool on = i < items_.size() && items_[i] == selected_;
    if (backgrounds[i]->enabled() != on) backgrounds[i]->setEnabled(on);
    if (foregrounds[i]->enabled() != on) foregrounds[i]->setEnabled(on);
  }
  // The name stands beside the selected slot, also below the six highlights.
  const auto at = std::find(items_.begin(), items_.end(), selected_);
  if (!selected_ || at == items_.end()) return;
  const auto slot = at - items_.begin();
  const auto& name = ItemsInfo::nameOf(selected_->itemName);
  // Under a Hold the highlights change at once but the name waits; a later selection replaces the
  // one waiting.
  if (holds_ > 0) {
    heldTooltip_ = TooltipPlace{name, slot};
    return;
  }
  placeTooltip(name, slot);
}

void Inventory::placeTooltip(const std::string& name, std::ptrdiff_t slot) {
  if (name != tooltip_->text()) {
    tooltip_->setText(name);
    tooltip_->setX(-tooltip_->width());  // its width follows its text alone
  }
  // Slot 0 stands at 165, slot 1 at 228 and slot 2 at 311; the formula alone would give 145 for
  // the first.
  tooltip_->setY(slot == 0 ? 165 : 83.0 * double(slot) + 145);
}

Inventory::Hold::Hold(std::shared_ptr<Inventory> inventory) : inventory_(std::move(inventory)) {
  if (inventory_) ++inventory_->holds_;
}

Inventory::Hold::~Hold() {
  // Only the last hold to end places the name, and only if one was put off meanwhile.
  if (!inventory_ || --inventory_->holds_ > 0 || !inventory_->heldTooltip_) return;
  const TooltipPlace place = std::move(*inventory_->heldTooltip_);
  inventory_->heldTooltip_.reset();
  inventory_->placeTooltip(place.name, place.slot);
}

void Inventory::setTooltipVisible(bool visible) { tooltip_->setVisible(visible); }

void Inventory::emit(std::initializer_list<std::string_view> parts) {
  events::GameplayEvent event(parts);
  // The handler hears each message before the listeners do, and both get the same event object.
  if (messageHandler_) messageHandler_(event);
  dispatchEvent(event);
}

const Inventory::Trigger* Inventory::triggerOf(const Item& item) const {
  for (const auto& t : triggers_)
    if (t.item == item) return &t;
  return nullptr;
}

}  // namespace quorvel::escapes
