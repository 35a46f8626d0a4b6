#pragma once
#include <memory>
#include <string>

#include "runtime/Event.h"

namespace quorvel::export_ {
class InteractiveSprite;
}

namespace quorvel::escapes::events {

// A tap on a held item, sent by the inventory before the selection changes.
class InventoryEvent : public runtime::Event {
 public:
  static constexpr const char* ITEM_CLICKED = "itemClicked";

  explicit InventoryEvent(std::shared_ptr<export_::InteractiveSprite> item, std::string type = ITEM_CLICKED)
      : Event(std::move(type)), item(std::move(item)) {}

  std::shared_ptr<export_::InteractiveSprite> item;
};

}  // namespace quorvel::escapes::events
