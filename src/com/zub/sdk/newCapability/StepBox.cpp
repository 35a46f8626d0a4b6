/*
 * Builds the box that the step popups share and swaps its contents. The constructor prepares the
 * screen, one reusable text field and the close button; after that each setBoxText call replaces
 * both text and picture, so derived classes only choose what to show.
 */
#include "com/zub/sdk/newCapability/StepBox.h"

#include <cstdio>

#include "quorvel/scenes/BoxScree.h"
#include "quorvel/util/packageFormats/IPackage.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "runtime/Bitmap.h"
#include "runtime/Trace.h"

namespace com::zub::sdk::newCapability {

StepBox::StepBox(quorvel::viewFramework::ViewContext& context)
    : ViewController(context), screen_(quorvel::scenes::BoxScree::create(context.screenPackage())) {
  _view = screen_;
  // The right arrow is the left one's picture, mirrored about its place.
  screen_->_box_right->setScaleX(-1);

  tf_ = runtime::TextField::create();
  runtime::TextFormat format;
  format.font = "楷体";
  format.size = 20;
  format.color = 0x000000;
  tf_->setDefaultTextFormat(format);
  tf_->setSelectable(false);
  // Kept out of mouse handling, so the text cannot take taps meant for what lies beneath it.
  tf_->setMouseEnabled(false);
  tf_->setMultiline(true);
  tf_->setWordWrap(true);
  tf_->setWidth(580);
  tf_->setPosition(251, 500);
  screen_->addChild(tf_);
  onTap(screen_->_close_01, [this] { close(); });
}

// Pads the step to at least two digits: step 3 gives "03", step 12 stays "12". The room is not
// padded.
std::string StepBox::pictureName(int room, int step) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", step);
  return "LV" + std::to_string(room) + "_" + number;
}

void StepBox::setBoxText(const std::string& txt, const std::string& PNG) {
  tf_->setText(txt);
  auto& holder = *screen_->_box__PNG;
  // The old bitmaps let go of their pixels before they leave the holder; children of other types
  // are just removed.
  for (const auto& child : holder.children())
    if (auto* picture = dynamic_cast<runtime::Bitmap*>(child.get())) picture->setPixels(nullptr);
  holder.removeChildren();
  const auto& package = viewContext().screenPackage();
  auto pixels = package ? package->pixels(PNG) : nullptr;
  // The new text is already set and the old picture gone, so a missing picture leaves the text
  // beside an empty holder.
  if (!pixels) {
    runtime::trace("NOTE(Belvik): no picture " + PNG + " for the tip box");
    return;
  }
  holder.addChild(runtime::Bitmap::create(std::move(pixels), true));
}

}  // namespace com::zub::sdk::newCapability
