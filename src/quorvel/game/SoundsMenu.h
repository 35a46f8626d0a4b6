#pragma once
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::game {

// The sounds of the menu screens.
class SoundsMenu : public export_::ExporterSupportSound {
 public:
  SoundsMenu();
};

}  // namespace quorvel::game
