#pragma once
#include <memory>
#include <string>

#include "quorvel/export/InteractiveSprite.h"

namespace quorvel::export_ {

// A text scene object. A new text fires "change" on the object, on which
// its builder redraws it.
class ExporterTextField : public InteractiveSprite {
 public:
  static constexpr const char* CHANGE = "change";

  static std::shared_ptr<ExporterTextField> create() { return std::make_shared<ExporterTextField>(); }

  const std::string& text() const { return text_; }
  void setText(std::string text);

 private:
  std::string text_;
};

}  // namespace quorvel::export_
