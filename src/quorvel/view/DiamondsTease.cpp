/*
 * Shows the player's diamond count as a row of pictures, read from the store once, when the view
 * is built.
 */
#include "quorvel/view/DiamondsTease.h"

#include "quorvel/scenes/DiamondTeaseScreen.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"

namespace quorvel::view {

DiamondsTease::DiamondsTease(viewFramework::ViewContext& context)
    : ViewController(context), screen_(scenes::DiamondTeaseScreen::create(context.screenPackage())) {
  _view = screen_;
  onTapAlt(screen_->backButton, [this] { close(); });
  const int found = viewFramework::progressStore::ProgressStore::foundDiamondCount();
  const auto& diamonds = screen_->diamondCollection;
  // Pictures light up by count, not by which diamonds were found: with 7 found, indexes 0 to 6 are
  // enabled.
  for (int i = 0; i < int(diamonds.size()); ++i)
    if (i < found) diamonds[i]->setEnabled(true);
}

}  // namespace quorvel::view
