/*
 * Turns arrow taps into page changes and shows each page through the base class.
 */
#include "com/zub/sdk/newCapability/ViewBox.h"

#include "quorvel/escapes/Game.h"
#include "quorvel/scenes/BoxScree.h"

namespace com::zub::sdk::newCapability {

ViewBox::ViewBox(quorvel::viewFramework::ViewContext& context, std::vector<Answer> answers)
    : StepBox(context), answers_(std::move(answers)), room_(quorvel::escapes::Game::currentRoom()) {
  onTap(screen_->_box_left, [this] {
    if (page_ > 1) showPage(page_ - 1);
  });
  onTap(screen_->_box_right, [this] {
    if (page_ < int(answers_.size())) showPage(page_ + 1);
  });
  // With no answers page_ stays 0, and both arrow checks then fail, so showPage never indexes an
  // empty list.
  if (!answers_.empty()) showPage(int(answers_.size()));
}

// Needs a page from 1 to the answer count. The picture follows the answer's own number, not the
// page.
void ViewBox::showPage(int page) {
  page_ = page;
  const Answer& answer = answers_[page - 1];
  setBoxText(answer.content, pictureName(room_, answer.index));
}

}  // namespace com::zub::sdk::newCapability
