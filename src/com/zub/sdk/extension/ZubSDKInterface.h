#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "com/zub/sdk/extension/ZubExtraGameData.h"
#include "com/zub/sdk/extension/ZubSubmitExtraData.h"
#include "runtime/EventDispatcher.h"
#include "runtime/NativeExtension.h"

namespace com::zub::sdk::extension {

// The only place where the game talks to the publisher's native SDK: named
// native functions with text arguments, and status messages coming back that
// become events on this dispatcher:
//   "OnInitSuc"       -> Event "OnZubInitSuc"
//   "OnLoginSuc"      -> ZubSDKLoginEvent "OnZubLoginSuc"
//   "OnLogout"        -> Event "OnZubLogout"
//   "OnPlayVideoSuc", "OnGetAdsInfo", "OnGetGiftResult" -> ZubSDKPayEvent of the same type
// Any other code, and a level that is not a JSON object where one is due, is
// traced and dispatches nothing. Each operation but `log` sends its own
// diagnostic line through "zub_log" first; every native call is announced
// just before it is made as a ZubSDKCallEvent.
class ZubSDKInterface : public runtime::EventDispatcher {
 public:
  // The id of the SDK's native extension, where the platform has one.
  static constexpr const char* EXTENSION_ID = "com.zub.sdk.extension";
  static constexpr const char* ON_INIT_SUC = "OnZubInitSuc";
  static constexpr const char* ON_LOGOUT = "OnZubLogout";

  // The one bridge, made on first use over the SDK's extension context.
  static ZubSDKInterface& getInstance();

  // A bridge over the given context. Throws std::logic_error while another
  // bridge exists.
  explicit ZubSDKInterface(std::unique_ptr<runtime::NativeExtension> context);
  ~ZubSDKInterface() override;

  runtime::NativeExtension& context() { return *context_; }

  // Whether a value of the native side counts as true: false, null, 0, NaN
  // and the empty text do not; anything else does.
  static bool isTruthy(const nlohmann::json& value);

  void log(const std::string& msg);
  void init();
  void login();
  bool isSupportAccountCenter();
  void showAccountCenter();
  bool isSupportExit();
  void sdkExit();
  void submitGameData(const ZubExtraGameData& data);
  void zub_submitExtraData(const ZubSubmitExtraData& data);
  void zub_toast(const std::string& msg);
  void zub_showBanner();
  void zub_hideBanner();
  // The level is not sent: the SDK decides alone.
  void zub_showInters(const std::string& level);
  nlohmann::json zub_getIntersFlag();
  void zub_showSplash();
  nlohmann::json zub_getSplashFlag();
  void zub_showVideo();
  nlohmann::json zub_getVideoFlag();
  void zub_rate();
  void zub_startLevel(const std::string& level);
  void zub_finishLevel(const std::string& level);
  void zub_failLevel(const std::string& level);
  // Keys "booster_item", "booster_num", "booster_price".
  void zub_userUseBoosterInfo(const nlohmann::json& report);
  void zub_userCustomEvent(const std::string& str);
  void zub_exchangeGift(const std::string& str);
  // The SDK has no such function: nothing is sent.
  void zub_setUserInfo(const nlohmann::json& info);
  nlohmann::json zub_getRateFlag();

 private:
  // Sends the diagnostic line of an operation, then calls its function.
  nlohmann::json callLogged(std::string_view line, std::string_view function,
                            std::optional<std::string> argument = std::nullopt);
  nlohmann::json call(std::string_view function, std::optional<std::string> argument = std::nullopt);
  void onStatus(const std::string& code, const std::string& level);

  std::unique_ptr<runtime::NativeExtension> context_;
};

}  // namespace com::zub::sdk::extension
