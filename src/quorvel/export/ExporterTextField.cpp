/*
 * Stores a new text before it fires the event; an equal text fires none.
 */
#include "quorvel/export/ExporterTextField.h"

namespace quorvel::export_ {

void ExporterTextField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dispatchEvent(runtime::Event(CHANGE));
}

}  // namespace quorvel::export_
