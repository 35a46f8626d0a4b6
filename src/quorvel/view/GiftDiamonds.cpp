/*
 * Offers the missing diamonds in a dialog; the room is held weakly, so an open offer does not keep
 * it alive.
 */
#include "quorvel/view/GiftDiamonds.h"

#include "quorvel/core/GameConstants.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/language/Language.h"
#include "quorvel/scenes/GiftDiamondsScreen.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"

namespace quorvel::view {

using viewFramework::progressStore::ProgressStore;

namespace {
}

GiftDiamonds::GiftDiamonds(viewFramework::ViewContext& context, const std::shared_ptr<escapes::Room>& room)
    : ViewController(context), screen_(scenes::GiftDiamondsScreen::create(context.screenPackage())), room_(room) {
  _view = screen_;
  onTap(screen_->takeButton, [this] { take(); });
  onTap(screen_->laterButton, [this] { close(); });
  screen_->addChild(viewFramework::ViewContext::createFeedbackText(language::Language::shared().getText("feedbackGift")));
}

// The room is told first, because the loop asks the store which diamonds are missing; after
// markAllDiamondsFound none would be left to report. Listeners hear of it last, when the store is
// already complete. Without a room only the store and the event remain.
void GiftDiamonds::take() {
  close();
  if (const auto room = room_.lock()) {
    for (int id = 0; id < core::GameConstants::DIAMOND_COUNT; ++id)
      if (!ProgressStore::wasDiamondFound(id)) room->actionDiamondFound(id, nullptr)();
  }
  ProgressStore::markAllDiamondsFound();
  runtime::Event taken(DIAMONDS_TAKEN);
  dispatchEvent(taken);
}

}  // namespace quorvel::view
