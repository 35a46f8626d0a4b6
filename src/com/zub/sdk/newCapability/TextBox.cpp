/*
 * Lays out the item name label from three background pieces and a text field. Every text change
 * goes through setText, the constructor's included, so pieces, text and source point stay in step.
 */
#include "com/zub/sdk/newCapability/TextBox.h"

namespace com::zub::sdk::newCapability {

namespace {

constexpr double TEXT_SIZE = 25;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
constexpr double TEXT_Y = 6;

}  // namespace

void TextBox::lend() {
  quorvel::escapes::ItemNameLabel::setMaker([] { return create(); });
}

TextBox::TextBox(const std::string& text) : view_(TextBoxView::create()), tf_(runtime::TextField::create()) {
  setName("TextBox");
  setMouseEnabled(false);
  setMouseChildren(false);
  runtime::TextFormat format;
  format.font = "Verdana";
  format.size = TEXT_SIZE;
  format.color = TEXT_COLOR;
  tf_->setDefaultTextFormat(format);
  tf_->setSelectable(false);
  tf_->setAutoSize(runtime::TextField::AutoSize::Left);
  addChild(view_);
  addChild(tf_);
  setText(text);
}

// The field gets its text first because the middle piece is sized from the measured width. With
// caps 12 wide and a text 100 wide, the middle starts at 12 and is 102 wide, the text starts at
// 13, the right cap at 114, and source x is 126.
void TextBox::setText(const std::string& text) {
  str_ = text;
  view_->background1->setX(0);
  tf_->setText(text);
  auto& middle = *view_->background2;
  middle.setX(view_->background1->x() + view_->background1->width());
  middle.setScaleX(tf_->textWidth() + 2);
  auto& right = *view_->background3;
  right.setX(middle.x() + middle.width());
  tf_->setPosition(middle.x() + 1, TEXT_Y);
  source_ = {right.x() + right.width(), right.y() + 20};
}

}  // namespace com::zub::sdk::newCapability
