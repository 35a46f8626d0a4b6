#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace com::zub::sdk::extension {

// The SDK's answer to a login. The identifiers and the token are the
// player's: they are never traced.
struct ZubLoginResult {
  bool isSuc = false;
  bool isSwitchAccount = false;
  std::string userID;
  std::string sdkUserID;
  std::string username;
  std::string sdkUsername;
  std::string token;

  // Fills the fields from the keys of the same names; a key that is missing
  // or of another kind leaves its field empty (texts take numbers as written).
  static ZubLoginResult fromJson(const nlohmann::json& object);
};

}  // namespace com::zub::sdk::extension
