#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace com::zub::sdk::extension {

// The game-data report of the account functions. Its type constants travel
// in the JSON text as keys of their own.
struct ZubExtraGameData {
  static constexpr std::int32_t TYPE_SELECT_SERVER = 1;
  static constexpr std::int32_t TYPE_CREATE_ROLE = 2;
  static constexpr std::int32_t TYPE_ENTER_GAME = 3;
  static constexpr std::int32_t TYPE_LEVEL_UP = 4;
  static constexpr std::int32_t TYPE_EXIT_GAME = 5;

  std::int32_t dataType = 0;
  std::optional<std::string> roleID;
  std::optional<std::string> roleName;
  std::optional<std::string> roleLevel;
  std::int32_t serverID = 0;
  std::optional<std::string> serverName;
  std::int32_t moneyNum = 0;
  std::optional<std::string> roleCreateTime;
  std::optional<std::string> roleLevelUpTime;

  nlohmann::json toJson() const {
    const auto text = [](const std::optional<std::string>& t) { return t ? nlohmann::json(*t) : nlohmann::json(); };
    return {{"TYPE_SELECT_SERVER", TYPE_SELECT_SERVER},
            {"TYPE_CREATE_ROLE", TYPE_CREATE_ROLE},
            {"TYPE_ENTER_GAME", TYPE_ENTER_GAME},
            {"TYPE_LEVEL_UP", TYPE_LEVEL_UP},
            {"TYPE_EXIT_GAME", TYPE_EXIT_GAME},
            {"dataType", dataType},
            {"roleID", text(roleID)},
            {"roleName", text(roleName)},
            {"roleLevel", text(roleLevel)},
            {"serverID", serverID},
            {"serverName", text(serverName)},
            {"moneyNum", moneyNum},
            {"roleCreateTime", text(roleCreateTime)},
            {"roleLevelUpTime", text(roleLevelUpTime)}};
  }
};

}  // namespace com::zub::sdk::extension
