#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace com::zub::sdk::extension {

// The player's role, as the SDK's extra-data report takes it.
struct ZubSubmitExtraData {
  std::int32_t dataType = 0;
  std::int32_t moneyNum = 0;
  std::int32_t serverID = 0;
  std::optional<std::string> roleCreateTime;
  std::optional<std::string> roleID;
  std::optional<std::string> roleName;
  std::optional<std::string> roleLevel;
  std::optional<std::string> roleLevelUpTime;
  std::optional<std::string> serverName;

  // One key per field, unset texts as null.
  nlohmann::json toJson() const {
    const auto text = [](const std::optional<std::string>& t) { return t ? nlohmann::json(*t) : nlohmann::json(); };
    return {{"dataType", dataType},
            {"moneyNum", moneyNum},
            {"serverID", serverID},
            {"roleCreateTime", text(roleCreateTime)},
            {"roleID", text(roleID)},
            {"roleName", text(roleName)},
            {"roleLevel", text(roleLevel)},
            {"roleLevelUpTime", text(roleLevelUpTime)},
            {"serverName", text(serverName)}};
  }
};

}  // namespace com::zub::sdk::extension
