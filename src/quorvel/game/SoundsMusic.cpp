/*
 * Registers the background track and ties its event name to it.
 */
#include "quorvel/game/SoundsMusic.h"

namespace quorvel::game {

SoundsMusic::SoundsMusic() {
  registerSounds({"Music_Background"});
  defineSounds("Music.Background", {"Music_Background"});
}

}  // namespace quorvel::game
