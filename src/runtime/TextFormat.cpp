/*
 * Lays one format over another, testing whether each optional is set and not its value, so bold =
 * false or leading = 0 in `over` still replaces what was there.
 */
#include "runtime/TextFormat.h"

namespace runtime {

TextFormat TextFormat::merged(const TextFormat& over) const {
  TextFormat r = *this;
  if (over.font) r.font = over.font;
  if (over.size) r.size = over.size;
  if (over.color) r.color = over.color;
  if (over.align) r.align = over.align;
  if (over.bold) r.bold = over.bold;
  if (over.italic) r.italic = over.italic;
  if (over.underline) r.underline = over.underline;
  if (over.leading) r.leading = over.leading;
  if (over.letterSpacing) r.letterSpacing = over.letterSpacing;
  return r;
}

}  // namespace runtime
