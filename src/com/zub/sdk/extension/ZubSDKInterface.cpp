#include "com/zub/sdk/extension/ZubSDKInterface.h"

#include <cmath>
#include <stdexcept>

#include "com/zub/sdk/extension/SimulatedZubSDK.h"
#include "com/zub/sdk/extension/TraceableJson.h"
#include "com/zub/sdk/extension/ZubSDKCallEvent.h"
#include "com/zub/sdk/extension/ZubSDKLoginEvent.h"
#include "com/zub/sdk/extension/ZubSDKPayEvent.h"
#include "quorvel/core/Session.h"
#include "runtime/Files.h"
#include "runtime/Json.h"
#include "runtime/Trace.h"

namespace com::zub::sdk::extension {

namespace {

ZubSDKInterface* instance_ = nullptr;

// A record of the SDK may name the player: its identifiers and tokens are
// blanked before a trace, whatever the code it came with. A level that is
// not JSON is shown as it stands, unless it is a broken record or a login.
std::string traceableLevel(const std::string& code, const std::string& level) {
  runtime::Result<nlohmann::json> record = runtime::Json::parse(level);
  if (!record || (code == "OnLoginSuc" && !record.value().is_object())) {
    const auto first = level.find_first_not_of(" \t\r\n");
    const bool looksLikeRecord = first != std::string::npos && (level[first] == '{' || level[first] == '[');
    if (code == "OnLoginSuc" || looksLikeRecord) return "(not shown)";
    return level;
  }
  if (!TraceableJson::blank(record.value())) return level;
  return runtime::Json::dump(record.value());
}


// The session's own bridge, made when none is there yet.
struct Bridge {
  std::unique_ptr<ZubSDKInterface> bridge;
};

}  // namespace

ZubSDKInterface& ZubSDKInterface::getInstance() {
  if (!instance_) {
    // The publisher's native SDK exists only in the phone builds; here our own
    // simulation answers in its place, set up from the storage directory.
    quorvel::core::Session::get<Bridge>().bridge = std::make_unique<ZubSDKInterface>(
        SimulatedZubSDK::fromSettingsFile(runtime::Files::storageDirectory() / SimulatedZubSDK::SETTINGS_FILE));
  }
  return *instance_;
}

ZubSDKInterface::ZubSDKInterface(std::unique_ptr<runtime::NativeExtension> context) : context_(std::move(context)) {
  if (instance_)
    throw std::logic_error(
        "ZubSDKInterface is a singleton class. please use ZubSDKInterface.getInstance() to get the only instance");
  instance_ = this;
  context_->setStatusListener([this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

ZubSDKInterface::~ZubSDKInterface() {
  context_->setStatusListener({});
  if (instance_ == this) instance_ = nullptr;
}

bool ZubSDKInterface::isTruthy(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) {
    const double number = value.get<double>();
    return number != 0 && !std::isnan(number);
  }
  if (value.is_string()) return !value.get_ref<const std::string&>().empty();
  return !value.is_null();
}

nlohmann::json ZubSDKInterface::call(std::string_view function, std::optional<std::string> argument) {
  dispatchEvent(ZubSDKCallEvent(std::string(function), argument));
  return context_->call(function, std::move(argument));
}

nlohmann::json ZubSDKInterface::callLogged(std::string_view line, std::string_view function,
                                           std::optional<std::string> argument) {
  call("zub_log", std::string(line));
  return call(function, std::move(argument));
}

void ZubSDKInterface::log(const std::string& msg) { call("zub_log", msg); }
void ZubSDKInterface::init() { callLogged("init called in extension", "zub_init"); }
void ZubSDKInterface::login() { callLogged("login called in extension", "zub_login"); }

bool ZubSDKInterface::isSupportAccountCenter() {
  return isTruthy(callLogged("isSupportAccountCenter called in extension", "zub_isSupportAccoutCenter"));
}

void ZubSDKInterface::showAccountCenter() {
  callLogged("showAccountCenter called in extension", "zub_showAccountCenter");
}

bool ZubSDKInterface::isSupportExit() {
  return isTruthy(callLogged("isSupportExit called in extension", "zub_isSupportExit"));
}

void ZubSDKInterface::sdkExit() { callLogged("sdkExit called in extension", "zub_exit"); }

void ZubSDKInterface::submitGameData(const ZubExtraGameData& data) {
  const std::string json = data.toJson().dump();
  callLogged("submitGameData called in extension:" + json, "zub_submitExtraData", json);
}

void ZubSDKInterface::zub_submitExtraData(const ZubSubmitExtraData& data) {
  callLogged("zub_submitExtraData called in extension", "zub_submitExtraData", data.toJson().dump());
}

void ZubSDKInterface::zub_toast(const std::string& msg) {
  callLogged("zub_toast called in extension", "zub_toast", msg);
}

void ZubSDKInterface::zub_showBanner() { callLogged("zub_showBanner called in extension", "zub_showBanner"); }
void ZubSDKInterface::zub_hideBanner() { callLogged("zub_hideBanner called in extension", "zub_hideBanner"); }

void ZubSDKInterface::zub_showInters(const std::string&) {
  callLogged("zub_showInters called in extension", "zub_showInters");
}

nlohmann::json ZubSDKInterface::zub_getIntersFlag() {
  return callLogged("zub_getIntersFlag called in extension", "zub_getIntersFlag");
}

void ZubSDKInterface::zub_showSplash() { callLogged("zub_showSplash called in extension", "zub_showSplash"); }

nlohmann::json ZubSDKInterface::zub_getSplashFlag() {
  return callLogged("zub_getSplashFlag called in extension", "zub_getSplashFlag");
}

void ZubSDKInterface::zub_showVideo() { callLogged("zub_showVideo called in extension", "zub_showVideo"); }

nlohmann::json ZubSDKInterface::zub_getVideoFlag() {
  return callLogged("zub_getVideoFlag called in extension", "zub_getVideoFlag");
}

void ZubSDKInterface::zub_rate() { callLogged("zub_rate called in extension", "zub_rate"); }

void ZubSDKInterface::zub_startLevel(const std::string& level) {
  callLogged("zub_startLevel called in extension", "zub_startLevel", level);
}

void ZubSDKInterface::zub_finishLevel(const std::string& level) {
  callLogged("zub_finishLevel called in extension", "zub_finishLevel", level);
}

void ZubSDKInterface::zub_failLevel(const std::string& level) {
  callLogged("zub_failLevel called in extension", "zub_failLevel", level);
}

void ZubSDKInterface::zub_userUseBoosterInfo(const nlohmann::json& report) {
  callLogged("zub_userUseBoosterInfo called in extension", "zub_userUseBoosterInfo", report.dump());
}

void ZubSDKInterface::zub_userCustomEvent(const std::string& str) {
  callLogged("zub_userCustomEvent called in extension", "zub_userCustomEvent", str);
}

void ZubSDKInterface::zub_exchangeGift(const std::string& str) {
  callLogged("zub_exchangeGift called in extension", "zub_exchangeGift", str);
}

void ZubSDKInterface::zub_setUserInfo(const nlohmann::json&) {}

nlohmann::json ZubSDKInterface::zub_getRateFlag() {
  return callLogged("zub_getRateFlag called in extension", "zub_getRateFlag");
}

void ZubSDKInterface::onStatus(const std::string& code, const std::string& level) {
  runtime::trace("接收回调信息");
  runtime::trace("onStatus code:" + code);
  runtime::trace("onStatus level:" + traceableLevel(code, level));

  if (code == "OnInitSuc") return dispatchEvent(runtime::Event(ON_INIT_SUC));
  if (code == "OnLogout") return dispatchEvent(runtime::Event(ON_LOGOUT));
  const bool login = code == "OnLoginSuc";
  if (!login && code != ZubSDKPayEvent::ON_PLAY_VIDEO_SUC && code != ZubSDKPayEvent::ON_GET_ADS_INFO &&
      code != ZubSDKPayEvent::ON_GET_GIFT_RESULT) {
    runtime::trace("ZubSDKInterface: status " + code + " is not known; ignored");
    return;
  }
  runtime::Result<nlohmann::json> parsed = runtime::Json::parse(level);
  if (!parsed || !parsed.value().is_object()) {
    runtime::trace("ZubSDKInterface: status " + code + " without a JSON object; ignored");
    return;
  }
  if (login)
    return dispatchEvent(ZubSDKLoginEvent(ZubSDKLoginEvent::ON_LOGIN_SUC, ZubLoginResult::fromJson(parsed.value())));
  dispatchEvent(ZubSDKPayEvent(code, std::move(parsed.value())));
}

}  // namespace com::zub::sdk::extension
