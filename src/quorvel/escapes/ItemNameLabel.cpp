/*
 * Supplies the label that shows an item's name: the session's maker builds it if one is set, and
 * otherwise a plain text field does the job.
 */
#include "quorvel/escapes/ItemNameLabel.h"

#include "quorvel/core/Session.h"
#include "runtime/TextField.h"

namespace quorvel::escapes {

namespace {

struct Making {
  ItemNameLabel::Maker maker;
};

// The name alone, where no package lent a label.
class BareLabel final : public ItemNameLabel {
 public:
  BareLabel() : field_(runtime::TextField::create()) {
    setName("ItemNameLabel");
    // Neither the label nor its text field takes mouse input.
    setMouseEnabled(false);
    setMouseChildren(false);
    field_->setSelectable(false);
    field_->setAutoSize(runtime::TextField::AutoSize::Left);
    addChild(field_);
  }
  void setText(const std::string& text) override {
    text_ = text;
    field_->setText(text);
  }
  const std::string& text() const override { return text_; }

 private:
  std::shared_ptr<runtime::TextField> field_;
  std::string text_;
};

}  // namespace

std::shared_ptr<ItemNameLabel> ItemNameLabel::create() {
  const Maker& maker = core::Session::get<Making>().maker;
  // An empty std::function tests false, which selects the bare label; a maker's result is handed
  // on unchecked, even if null.
  return maker ? maker() : std::make_shared<BareLabel>();
}

void ItemNameLabel::setMaker(Maker maker) { core::Session::get<Making>().maker = std::move(maker); }

}  // namespace quorvel::escapes
