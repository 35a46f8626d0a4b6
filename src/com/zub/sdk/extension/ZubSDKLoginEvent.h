#pragma once
#include <string>
#include <utility>

#include "com/zub/sdk/extension/ZubLoginResult.h"
#include "runtime/Event.h"

namespace com::zub::sdk::extension {

// The SDK's answer to a login, with its record.
class ZubSDKLoginEvent : public runtime::Event {
 public:
  static constexpr const char* ON_LOGIN_SUC = "OnZubLoginSuc";

  ZubSDKLoginEvent(std::string type, ZubLoginResult loginResult)
      : Event(std::move(type)), loginResult(std::move(loginResult)) {}

  ZubLoginResult loginResult;
};

}  // namespace com::zub::sdk::extension
