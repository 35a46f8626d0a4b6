#include "runtime/Json.h"

namespace runtime {

namespace {

// The deepest nesting of arrays and objects, counting brackets outside
// strings. For a valid text this is the nesting of its value; for any other
// the parser refuses it anyway.
int nesting(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

Result<nlohmann::json> Json::parse(std::string_view text) {
  if (nesting(text) > MAX_DEPTH)
    return Result<nlohmann::json>::failure("nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) return Result<nlohmann::json>::failure("not JSON");
  return value;
}

std::string Json::dump(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace runtime
