#pragma once
#include <functional>
#include <memory>
#include <string>

#include "runtime/Sprite.h"

namespace quorvel::escapes {

// The label beside the inventory column with the selected item's name. The
// engine places it; how it looks belongs to the publisher's package (its
// TextBox), which lends the engine a maker for the session at start-up.
// Without one the label is the bare text.
class ItemNameLabel : public runtime::Sprite {
 public:
  using Maker = std::function<std::shared_ptr<ItemNameLabel>()>;

  // A label by the session's maker.
  static std::shared_ptr<ItemNameLabel> create();
  static void setMaker(Maker maker);

  // Lays the label out for `text`; its width follows the text.
  virtual void setText(const std::string& text) = 0;
  virtual const std::string& text() const = 0;
};

}  // namespace quorvel::escapes
