#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::game {

// The background music.
class SoundsMusic : public export_::ExporterSupportSound {
 public:
  SoundsMusic();
};

}  // namespace quorvel::game
