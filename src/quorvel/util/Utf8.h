#pragma once
#include <string>
#include <string_view>

namespace quorvel::util {

// Text read from files is UTF-8; these keep broken bytes from reaching the
// renderers.
class Utf8 {
 public:
  static bool isValid(std::string_view bytes);
  // The text of a file: a leading byte-order mark dropped, every invalid
  // sequence replaced by U+FFFD.
  static std::string decode(std::string_view bytes);
};

}  // namespace quorvel::util
