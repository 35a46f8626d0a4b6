#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "runtime/Result.h"

namespace runtime {

// JSON texts from outside the program. Their nesting is bounded when they are
// read, so that whatever walks a value later (writing it out, patching it,
// looking for keys) stays within a small depth of calls.
class Json {
 public:
  static constexpr int MAX_DEPTH = 64;

  // The value of the text; an error when it is not JSON, or when its arrays
  // and objects nest deeper than MAX_DEPTH (refused before it is parsed).
  static Result<nlohmann::json> parse(std::string_view text);
  // The compact text of a value; text that is not UTF-8 is replaced, never
  // thrown on.
  static std::string dump(const nlohmann::json& value);
};

}  // namespace runtime
