#include "com/zub/sdk/extension/ZubLoginResult.h"

#include "com/zub/sdk/extension/ZubSDKInterface.h"

namespace com::zub::sdk::extension {

ZubLoginResult ZubLoginResult::fromJson(const nlohmann::json& object) {
  const auto text = [&](const char* key) -> std::string {
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    return found->is_number() ? found->dump() : std::string();
  };
  const auto flag = [&](const char* key) {
    const auto found = object.find(key);
    return found != object.end() && ZubSDKInterface::isTruthy(*found);
  };
  return {flag("isSuc"),     flag("isSwitchAccount"), text("userID"), text("sdkUserID"),
          text("username"), text("sdkUsername"),     text("token")};
}

}  // namespace com::zub::sdk::extension
