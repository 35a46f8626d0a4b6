#pragma once
#include <memory>

namespace runtime {

class TextField;

// The size of a field's laid-out text.
struct TextMetrics {
  double width = 0;
  double height = 0;
};

// Lays out text fields to measure them. The renderer installs one built on
// real fonts; until then a rough estimate from the font size serves.
class TextLayout {
 public:
  virtual ~TextLayout() = default;
  // Width of the widest line and height of all lines, without the 2-pixel
  // gutter that a field keeps on each side.
  virtual TextMetrics measure(const TextField& field) const = 0;

  // The layout in use; install(nullptr) restores the estimate.
  static const TextLayout& current();
  static void install(std::shared_ptr<const TextLayout> layout);
};

}  // namespace runtime
