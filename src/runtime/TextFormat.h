#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace runtime {

enum class TextAlign : std::uint8_t { Left, Center, Right, Justify };

// Character and paragraph format. Unset fields leave what is there when the
// format is applied to a range; TextField::formatAt gives every field set.
struct TextFormat {
  std::optional<std::string> font;  // typeface name, e.g. "Georgia"
  std::optional<double> size;       // pixels
  std::optional<std::uint32_t> color;  // 0xRRGGBB
  std::optional<TextAlign> align;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<double> leading;        // extra pixels between lines
  std::optional<double> letterSpacing;  // extra pixels between characters

  // This format with the set fields of `over` written over it.
  TextFormat merged(const TextFormat& over) const;

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace runtime
