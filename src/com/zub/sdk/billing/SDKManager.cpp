/*
 * Passes the screens' calls on to the bridge and turns the bridge's events into tips and bus
 * events. The constructor subscribes to those events, so the listeners are in place before
 * initSDK() can be called on the instance. A video or gift answer is first judged by a static
 * function that touches no state, then credited to ProgressStore, then announced on the
 * GameDispatcher bus. Apart from its registrations the manager holds no state: tips live in the
 * store and the volume in the room's sound library.
 */
#include "com/zub/sdk/billing/SDKManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

#include "com/zub/sdk/billing/GameDispatcher.h"
#include "com/zub/sdk/billing/GameEvent.h"
#include "com/zub/sdk/extension/TraceableJson.h"
#include "com/zub/sdk/extension/ZubSDKInterface.h"
#include "com/zub/sdk/extension/ZubSDKLoginEvent.h"
#include "com/zub/sdk/extension/ZubSDKPayEvent.h"
#include "quorvel/core/Session.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/viewFramework/progressStore/ProgressStore.h"
#include "runtime/Sound.h"
#include "runtime/Trace.h"

namespace com::zub::sdk::billing {

namespace {

using extension::ZubSDKInterface;
using extension::ZubSDKPayEvent;
using quorvel::viewFramework::progressStore::ProgressStore;

ZubSDKInterface& bridge() { return ZubSDKInterface::getInstance(); }

// Has no effect while there is no sound library.
void setGlobalVolume(double volume) {
  if (runtime::Sound* library = quorvel::escapes::Room::soundLibrary()) library->setGlobalVolume(volume);
}

// A string is taken as it is because dump() would put quotes round it; other kinds give their JSON
// text, such as "true" or, for a missing member, "null".
std::string textOf(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// The same for a trace: records with their secrets blanked.
std::string tracedText(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : extension::TraceableJson::text(value);
}

// Gives null for an absent key, and also when the value is not an object, since find() then
// returns end(). Callers can therefore pass an answer of any shape without checking it first.
nlohmann::json member(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? nlohmann::json() : *found;
}


}  // namespace

namespace {

// Starts out empty: SDKManager's constructor is private, so the object is made in getInstance()
// and only owned here.
struct Facade {
  std::unique_ptr<SDKManager> manager;
};

}  // namespace

SDKManager& SDKManager::getInstance() {
  auto& manager = quorvel::core::Session::get<Facade>().manager;  // lives for the session
  // Plain new, because std::make_unique has no access to the private constructor.
  if (!manager) manager.reset(new SDKManager());
  return *manager;
}

// The video and gift handlers capture this, so they must not run once the manager is gone; their
// registrations are held in listeners_, which belongs to the same object.
SDKManager::SDKManager() {
  ZubSDKInterface& sdk = bridge();
  // The login waits for this event; if init is never answered with success, no login is sent from
  // here.
  listeners_ += sdk.addEventListener(ZubSDKInterface::ON_INIT_SUC, [](runtime::Event&) {
    runtime::trace("初始化成功......");
    bridge().login();
    runtime::trace("发送登录请求....");
  });
  listeners_ += sdk.addEventListener(extension::ZubSDKLoginEvent::ON_LOGIN_SUC,
                                     [](runtime::Event&) { runtime::trace("登录成功...."); });
  listeners_ += sdk.addEventListener(ZubSDKInterface::ON_LOGOUT, [](runtime::Event&) { runtime::trace("登出......"); });
  listeners_ += sdk.addEventListener(ZubSDKPayEvent::ON_PLAY_VIDEO_SUC, [this](runtime::Event& event) {
    // An event of another class under the same type name carries no payObj and is ignored.
    if (auto* pay = dynamic_cast<ZubSDKPayEvent*>(&event)) onVideo(pay->payObj);
  });
  listeners_ += sdk.addEventListener(ZubSDKPayEvent::ON_GET_GIFT_RESULT, [this](runtime::Event& event) {
    if (auto* pay = dynamic_cast<ZubSDKPayEvent*>(&event)) onGift(pay->payObj);
  });
}

// Text is compared in lower case, so "False" counts as not watched. Null, arrays and objects are
// ruled out by kind before isTruthy() is asked.
bool SDKManager::videoWatched(const nlohmann::json& videoResult) {
  if (videoResult.is_string()) {
    std::string text = videoResult.get<std::string>();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return !text.empty() && text != "0" && text != "false";
  }
  return (videoResult.is_boolean() || videoResult.is_number()) && ZubSDKInterface::isTruthy(videoResult);
}

int SDKManager::giftTips(const nlohmann::json& gift) {
  constexpr int UNLOCK = 1111;
  // Checked first, so an unlock ignores whatever "propNumber" says.
  if (member(gift, "propType") == "Unlock") return UNLOCK;
  const nlohmann::json number = member(gift, "propNumber");
  // Stays -1 unless a usable number is found, and the range check below turns that into 0 tips.
  double amount = -1;
  if (number.is_number()) {
    amount = number.get<double>();
  } else if (number.is_string()) {
    const std::string& text = number.get_ref<const std::string&>();
    long long parsed = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text has to be digits: "12" gives 12, while "12a" stops at the "a" and "" fails to
    // parse, so both leave -1.
    if (error == std::errc() && end == text.data() + text.size()) amount = static_cast<double>(parsed);
    // On overflow from_chars leaves parsed untouched, so a positive number too long for long long
    // is set to the largest int here; a negative one keeps -1 and grants nothing.
    if (error == std::errc::result_out_of_range && !text.empty() && text[0] != '-')
      amount = std::numeric_limits<int>::max();
  }
  // Written as a negation so that NaN is refused along with negative amounts; the floor comparison
  // refuses fractions such as 2.5.
  if (!(amount >= 0) || amount != std::floor(amount)) return 0;
  // Capped while still a double, because converting one beyond int's range is undefined:
  // 3000000000 becomes 2147483647.
  return static_cast<int>(std::min(amount, static_cast<double>(std::numeric_limits<int>::max())));
}

// VIDEO_RESULT goes out for an unwatched video too, so its listeners hear of either outcome.
void SDKManager::onVideo(const nlohmann::json& result) {
  const nlohmann::json videoResult = member(result, "videoResult");
  runtime::trace("看视频回调." + tracedText(videoResult));
  const bool watched = videoWatched(videoResult);
  // Added before any event is dispatched, so a listener that reads the tip count finds the new
  // one.
  if (watched) ProgressStore::addTips(1);
  GameDispatcher::dispatcher().dispatchEvent(GameEvent(GameEvent::VIDEO_RESULT, textOf(videoResult)));
  if (watched) GameDispatcher::dispatcher().dispatchEvent(GameEvent(GameEvent::FLUSH_TIPS_NUM));
}

// GIFT_RESULT carries the amount worked out here, not the raw "propNumber": an unlock is sent as
// "1111", and a gift that grants nothing as "0" with no FLUSH_TIPS_NUM after it.
void SDKManager::onGift(const nlohmann::json& result) {
  runtime::trace("礼包回调  propNumber:  " + tracedText(member(result, "propNumber")) + "     msg:  " +
                 tracedText(member(result, "msg")) + "   propType:  " + tracedText(member(result, "propType")));
  const int tips = giftTips(result);
  if (tips > 0) ProgressStore::addTips(tips);
  GameDispatcher::dispatcher().dispatchEvent(GameEvent(GameEvent::GIFT_RESULT, std::to_string(tips)));
  if (tips > 0) GameDispatcher::dispatcher().dispatchEvent(GameEvent(GameEvent::FLUSH_TIPS_NUM));
}

void SDKManager::initSDK() {
  bridge().init();
  runtime::trace("发送初始化请求....");
}

void SDKManager::onExit() { bridge().sdkExit(); }
void SDKManager::showToast(const std::string& msg) { bridge().zub_toast(msg); }
void SDKManager::showDialog(const std::string&, const std::string&, const std::string&, const std::string&) {}
void SDKManager::email(const std::string&, const std::string&, const std::string&) {}

// Only dataType and the clock vary between calls; both role times carry the same moment, in
// milliseconds as decimal text.
void SDKManager::submitExtraData(std::int32_t dataType) {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  extension::ZubSubmitExtraData data;
  data.dataType = dataType;
  data.moneyNum = 100;
  data.roleCreateTime = std::to_string(now);
  data.roleID = "role_100";
  data.roleName = "test_112";
  data.roleLevel = "10";
  data.roleLevelUpTime = std::to_string(now);
  data.serverID = 10;
  data.serverName = "server_10";
  bridge().zub_submitExtraData(data);
}

void SDKManager::zub_isAdControlJugde() { runtime::trace("获取广告控制信息...."); }

void SDKManager::zub_showBanner() {
  bridge().zub_showBanner();
  runtime::trace("显示banner....");
}

void SDKManager::zub_hideBanner() {
  bridge().zub_hideBanner();
  runtime::trace("隐藏banner....");
}

void SDKManager::zub_fetchInters() {}

void SDKManager::showInterstitialAd(const std::string& level) {
  bridge().zub_showInters(level);
  runtime::trace("显示插屏....");
}

// The bridge's JSON is handed on unconverted, so the caller decides what counts as yes.
nlohmann::json SDKManager::zub_getIntersFlag() {
  runtime::trace("获取插屏标志位....");
  return bridge().zub_getIntersFlag();
}

void SDKManager::zub_showSplash() { bridge().zub_showSplash(); }
nlohmann::json SDKManager::zub_getSplashFlag() { return bridge().zub_getSplashFlag(); }
void SDKManager::zub_showVideo() { bridge().zub_showVideo(); }
nlohmann::json SDKManager::zub_getVideoFlag() { return bridge().zub_getVideoFlag(); }
void SDKManager::onEvaluate() { bridge().zub_rate(); }
void SDKManager::zub_exchangeGift(const std::string& index) { bridge().zub_exchangeGift(index); }
void SDKManager::zub_share() {}
void SDKManager::zub_startLevel(const std::string& level) { bridge().zub_startLevel(level); }
void SDKManager::zub_finishLevel(const std::string& level) { bridge().zub_finishLevel(level); }
void SDKManager::zub_failLevel(const std::string& level) { bridge().zub_failLevel(level); }

// Packs the arguments under the key names the bridge receives, as zub_setUserInfo() does; renaming
// a key changes the data sent.
void SDKManager::zub_userUseBoosterInfo(const std::string& booster_item, int booster_num, double booster_price) {
  bridge().zub_userUseBoosterInfo(
      {{"booster_item", booster_item}, {"booster_num", booster_num}, {"booster_price", booster_price}});
}

void SDKManager::zub_userCustomEvent(const std::string& smg) { bridge().zub_userCustomEvent(smg); }

void SDKManager::zub_setUserInfo(int level, int buff, int coin) {
  bridge().zub_setUserInfo({{"user_level", level}, {"user_buff", buff}, {"user_coin", coin}});
}

nlohmann::json SDKManager::zub_getRateFlag() { return bridge().zub_getRateFlag(); }
void SDKManager::log(const std::string& smg) { bridge().log(smg); }
// Sets full volume rather than an earlier value, as handleDeactivate() remembers none.
void SDKManager::handleActivate() { setGlobalVolume(1); }
void SDKManager::handleDeactivate() { setGlobalVolume(0); }

}  // namespace com::zub::sdk::billing
