#include "com/zub/sdk/extension/TraceableJson.h"

#include <cctype>

#include "runtime/Json.h"

namespace com::zub::sdk::extension {

bool TraceableJson::isSecretKey(std::string_view key) {
  // Compared in lower case, without separators: "User_ID" is "userid".
  std::string plain;
  for (const char c : key)
    if (std::isalnum(static_cast<unsigned char>(c))) plain += char(std::tolower(static_cast<unsigned char>(c)));
  const std::string_view word = plain;
  return word.find("token") != word.npos || word.find("password") != word.npos || word.ends_with("userid") ||
         word.ends_with("username") || word.ends_with("uid");
}

bool TraceableJson::blank(nlohmann::json& value) {
  bool blanked = false;
  if (value.is_object()) {
    for (auto& [key, member] : value.items()) {
      if (isSecretKey(key)) {
        member = BLANK;
        blanked = true;
      } else {
        blanked = blank(member) || blanked;
      }
    }
  } else if (value.is_array()) {
    for (auto& element : value) blanked = blank(element) || blanked;
  }
  return blanked;
}

std::string TraceableJson::text(nlohmann::json value) {
  blank(value);
  return runtime::Json::dump(value);
}

}  // namespace com::zub::sdk::extension
