#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/Listener.h"

namespace com::zub::sdk::billing {

// The game's single entry to the publisher's SDK: screens call this, never the
// bridge. Calls are fire-and-forget; the SDK's answers come back between
// frames. Init success leads to a login; a finished rewarded video grants one
// tip and a gift grants the tips it names (1111 for an unlock), each stored
// and then announced with "flush_tips_num" on the GameDispatcher bus, after
// "video_result" or "gift_result".
class SDKManager {
 public:
  static SDKManager& getInstance();

  SDKManager(const SDKManager&) = delete;
  SDKManager& operator=(const SDKManager&) = delete;

  // The tips a gift answer grants: 1111 for "propType" "Unlock", else
  // "propNumber" when it is a whole number of at least 0 (as a JSON number or
  // a decimal text); anything else grants 0.
  static int giftTips(const nlohmann::json& gift);
  // Whether a "videoResult" tells of a video watched to its end: true, a
  // non-zero number or a text other than "", "0" and "false".
  static bool videoWatched(const nlohmann::json& videoResult);

  void initSDK();
  void onExit();
  void showToast(const std::string& msg);
  void showDialog(const std::string& title, const std::string& message, const std::string& yes_msg,
                  const std::string& no_msg);
  void email(const std::string& address, const std::string& title, const std::string& content);
  void submitExtraData(std::int32_t dataType);

  void zub_isAdControlJugde();
  // This edition always keeps room for the advert banner; the SDK is not asked.
  bool zub_getBannerFlag() const { return true; }
  void zub_showBanner();
  void zub_hideBanner();
  void zub_fetchInters();
  void showInterstitialAd(const std::string& level);
  nlohmann::json zub_getIntersFlag();
  void zub_showSplash();
  nlohmann::json zub_getSplashFlag();
  void zub_showVideo();
  nlohmann::json zub_getVideoFlag();
  void onEvaluate();
  void zub_exchangeGift(const std::string& index = "0");
  void zub_share();

  // Level analytics, the level as decimal text (666 for the secret room).
  void zub_startLevel(const std::string& level);
  void zub_finishLevel(const std::string& level);
  void zub_failLevel(const std::string& level);
  void zub_userUseBoosterInfo(const std::string& booster_item, int booster_num, double booster_price);
  void zub_userCustomEvent(const std::string& smg);
  void zub_setUserInfo(int level, int buff, int coin);
  nlohmann::json zub_getRateFlag();
  void log(const std::string& smg);
  // The game gains or loses the player (its window's focus): every sound is
  // heard again, or silenced, over the player's own sound switches.
  void handleActivate();
  void handleDeactivate();

 private:
  SDKManager();

  void onVideo(const nlohmann::json& result);
  void onGift(const nlohmann::json& result);

  runtime::Listeners listeners_;
};

}  // namespace com::zub::sdk::billing
