/*
 * Registers the two menu sounds and ties one event name to each.
 */
#include "quorvel/game/SoundsMenu.h"

namespace quorvel::game {

SoundsMenu::SoundsMenu() {
  registerSounds({"Menu_VaultOpen", "Menu_ButtonClick"});
  defineSounds("VaultOpen", {"Menu_VaultOpen"});
  defineSounds("Button.Click", {"Menu_ButtonClick"});
}

}  // namespace quorvel::game
