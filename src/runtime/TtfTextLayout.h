#pragma once
#include "runtime/TextLayout.h"
#include "runtime/TextLines.h"

namespace runtime {

// Measures text fields with the real fonts (SDL_ttf); the renderer draws
// the same lines.
class TtfTextLayout : public TextLayout {
 public:
  TextMetrics measure(const TextField& field) const override;

  // The field's text broken into lines as it is drawn.
  static TextLines linesOf(const TextField& field);
  // Installs this layout as the current one.
  static void installShared();
};

}  // namespace runtime
