#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace com::zub::sdk::extension {

// SDK records as they may appear in a trace: the value of every key that
// names the player or the session (user ids and names, tokens, passwords)
// reads "***", at any depth and whatever the letter case of the key.
class TraceableJson {
 public:
  static constexpr const char* BLANK = "***";

  // "userID", "sdk_user_id", "accessToken", "PASSWORD"...
  static bool isSecretKey(std::string_view key);
  // Blanks the secret values in place; whether there was any.
  static bool blank(nlohmann::json& value);
  // The compact text of the value with its secrets blanked.
  static std::string text(nlohmann::json value);
};

}  // namespace com::zub::sdk::extension
