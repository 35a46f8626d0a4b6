/*
 * Everything here follows from the stored count of found diamonds, read afresh for each draw and
 * tap instead of being kept in the object. drawDoor() turns it into slots and into one of two
 * enabled tap targets: the shut door leads to offerGift(), the open one to enter(). enter()
 * launches the secret level through LevelSelect::showRoom(), by way of the LoadSave prompt when a
 * replay is stored.
 */
#include "quorvel/view/SecretRoom.h"

#include "quorvel/core/Configuration.h"
#include "quorvel/core/GameConstants.h"
#include "quorvel/core/Platform.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/scenes/DiamondDoorScreen.h"
#include "quorvel/view/GiftDiamonds.h"
#include "runtime/Sound.h"
#include "quorvel/view/LoadSave.h"
#include "quorvel/view/level/LevelSelect.h"
#include "quorvel/viewFramework/ViewContext.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"

namespace quorvel::view {

using viewFramework::progressStore::ProgressStore;

SecretRoom::SecretRoom(viewFramework::ViewContext& context)
    : ViewController(context), screen_(scenes::DiamondDoorScreen::create(context.screenPackage())) {
  _view = screen_;
  onTap(screen_->backButton, [this] { close(); });
  drawDoor();
  onTapAlt(screen_->openDoor, [this] { enter(); });
  onTapAlt(screen_->door, [this] { offerGift(); });
}

void SecretRoom::offerGift() {
  if (!core::Platform::isAmazon()) return;
  auto gift = std::make_shared<GiftDiamonds>(viewContext(), nullptr);
  giftTaken_ = gift->addEventListener(GiftDiamonds::DIAMONDS_TAKEN, [this](runtime::Event&) {
    // The sound needs both the full count and a sound library, which may be null; the door is
    // redrawn either way.
    if (ProgressStore::foundDiamondCount() >= core::GameConstants::DIAMOND_COUNT && escapes::Room::soundLibrary())
      escapes::Room::soundLibrary()->playEffect("Menu_VaultOpen", core::Configuration::get().soundGroup);
    drawDoor();
  });
  addView(gift);
}

void SecretRoom::drawDoor() {
  const int found = ProgressStore::foundDiamondCount();
  const bool open = found >= core::GameConstants::DIAMOND_COUNT;
  const auto& slots = screen_->diamondCollection;
  // With 4 diamonds found, slots 0 to 3 are enabled. At the full count open is true, so the slots
  // all go off.
  for (int i = 0; i < int(slots.size()); ++i) slots[i]->changeEnabledState(!open && i < found, false);
  screen_->openDoor->changeEnabledState(open, false);
  screen_->door->changeEnabledState(!open, false);
}

void SecretRoom::enter() {
  if (ProgressStore::foundDiamondCount() < core::GameConstants::DIAMOND_COUNT) return;  // the door is shut
  const auto self = shared_from_this();
  if (!ProgressStore::getSavedReplay(core::GameConstants::SECRET_LEVEL)) {
    level::LevelSelect::showRoom(self, core::GameConstants::SECRET_LEVEL);
    return;
  }
  addView(std::make_shared<LoadSave>(
      viewContext(), [self] { level::LevelSelect::showRoom(self, core::GameConstants::SECRET_LEVEL, ProgressStore::getSavedReplay(core::GameConstants::SECRET_LEVEL)); },
      [self] {
        // Deleted before a launch that passes no replay, so the room starts afresh.
        ProgressStore::deleteSavedReplay(core::GameConstants::SECRET_LEVEL);
        level::LevelSelect::showRoom(self, core::GameConstants::SECRET_LEVEL);
      }));
}

}  // namespace quorvel::view
