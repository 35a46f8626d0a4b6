#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "runtime/Event.h"

namespace com::zub::sdk::extension {

// Any answer of the SDK that carries a JSON object: a finished video, advert
// information, a gift-code exchange.
class ZubSDKPayEvent : public runtime::Event {
 public:
  static constexpr const char* ON_PLAY_VIDEO_SUC = "OnPlayVideoSuc";
  static constexpr const char* ON_GET_ADS_INFO = "OnGetAdsInfo";
  static constexpr const char* ON_GET_GIFT_RESULT = "OnGetGiftResult";

  ZubSDKPayEvent(std::string type, nlohmann::json payObj) : Event(std::move(type)), payObj(std::move(payObj)) {}

  nlohmann::json payObj;
};

}  // namespace com::zub::sdk::extension
