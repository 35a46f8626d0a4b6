#pragma once
#include <functional>
#include <initializer_list>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "quorvel/export/InteractiveSprite.h"
#include "quorvel/escapes/events/GameplayEvent.h"
#include "runtime/Sprite.h"

namespace quorvel::scenes {
class InventoryView;
}

namespace quorvel::escapes {

class ItemNameLabel;

// The column of collected items, "#inventory": items in fixed slots, one
// selected, pairs that combine into a third, per-item triggers on selection,
// the selected item's name in a tooltip. Sends "gameplayChange" with
// "Inventory.add.NAME", "Inventory.remove.NAME", "Inventory.select.NAME",
// "Inventory.deselect.NAME" and "Inventory.swap.OLD.NEW", and "itemClicked"
// for every tap on a held item before the selection changes.
class Inventory : public runtime::Sprite {
 public:
  using Item = std::shared_ptr<export_::InteractiveSprite>;
  using Action = std::function<void()>;

  static std::shared_ptr<Inventory> create() { return std::make_shared<Inventory>(); }
  Inventory();
  ~Inventory() override;

  // Adds the item to the bottom of the column: from a scene it shows once the
  // take action's flying copy has arrived, else it fades in; then it blinks.
  // Callers add only items that are not held.
  void addItem(const Item& item, bool fromScene = true);
  // Takes a held item out (deselecting it first); the column closes up.
  void removeItem(const Item& item);
  // Selecting one of a and b while the other is selected (or a alone when b
  // is none) removes both, adds `result` and runs `callback`.
  void defineCombination(const Item& a, const Item& b, const Item& result, Action callback = {});
  // Selecting `item` runs `activate`; selecting another while it is selected
  // runs `deactivate`, unless the new one has a trigger of its own.
  void defineTrigger(const Item& item, Action activate, Action deactivate);

  bool hasItem(const Item& item) const;
  const std::vector<Item>& items() const { return items_; }
  const Item& selectedItem() const { return selected_; }
  // Selects by the selection rules: the selected item again deselects it; a
  // matching combination fires and leaves nothing selected; else triggers run.
  void setSelectedItem(const Item& item);

  // Cancels the pending blinks and the items' tap handling: the room is gone.
  void dispose();

  // While one lives, the selected item's name is placed once, when the last
  // ends, for the last selection made meanwhile: a replay selects items by
  // the dozen, and laying out a name is the dearest part of a selection.
  class Hold {
   public:
    explicit Hold(std::shared_ptr<Inventory> inventory);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    std::shared_ptr<Inventory> inventory_;
  };

  const std::shared_ptr<scenes::InventoryView>& view() const { return view_; }
  const std::shared_ptr<ItemNameLabel>& tooltip() const { return tooltip_; }
  // Called with each message before the listeners hear it.
  void setMessageHandler(events::GameplayHandler handler) { messageHandler_ = std::move(handler); }

 private:
  struct Combination {
    Item itemA, itemB, result;
    Action callback;
  };
  struct Trigger {
    Item item;
    Action activate, deactivate;
  };

  void onItemTapped(const Item& item);
  void blink(const Item& item);
  void syncItemPositions();
  void syncSelectionVisibility();
  // The name beside the selected item in `slot`.
  void placeTooltip(const std::string& name, std::ptrdiff_t slot);
  void setTooltipVisible(bool visible);
  // A message from its parts, joined only if a listener reads it.
  void emit(std::initializer_list<std::string_view> parts);
  const Trigger* triggerOf(const Item& item) const;

  std::vector<Item> items_;
  Item selected_;
  std::vector<Combination> combinations_;
  std::vector<Trigger> triggers_;
  std::shared_ptr<scenes::InventoryView> view_;
  std::shared_ptr<ItemNameLabel> tooltip_;
  events::GameplayHandler messageHandler_;
  struct TooltipPlace {
    std::string name;
    std::ptrdiff_t slot;
  };
  int holds_ = 0;
  std::optional<TooltipPlace> heldTooltip_;  // the last place asked for while held
  std::unordered_map<const export_::InteractiveSprite*, runtime::Listener> taps_;  // one tap handler a held item
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // ties item listeners and timers to this
};

}  // namespace quorvel::escapes
