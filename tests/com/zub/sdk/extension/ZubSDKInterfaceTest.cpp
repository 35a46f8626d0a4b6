/*
 * Drives the bridge over the simulated SDK in both directions: operations must reach the native
 * side as named calls with an optional text argument, and status codes with a JSON level must come
 * back as typed events. Answers wait in the main-thread queue, so a test makes its call, drains
 * the queue and then looks at the recorded events. The bridge and its simulator are shared by the
 * fixture tests, which shape the answers with patches that last until the next set-up. Further
 * tests hold stderr to see that secrets stay out of the traces, and the last two use simulations
 * of their own.
 */
#include "com/zub/sdk/extension/ZubSDKInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "../support/SdkFixture.h"
#include "com/zub/sdk/billing/SDKManager.h"
#include "com/zub/sdk/extension/ZubSDKLoginEvent.h"
#include "com/zub/sdk/extension/ZubSDKPayEvent.h"

namespace {

using namespace com::zub::sdk::extension;
using com::zub::sdk::testing::Call;
using nlohmann::json;

// Turns each dispatched event into one line of text, so that a test can compare a whole exchange
// with a list of strings.
class ZubSDKInterfaceTest : public com::zub::sdk::testing::SdkFixture {
 protected:
  // Records every event the bridge dispatches, by type, with what it carries.
  void listenToAll() {
    for (const char* type : {ZubSDKInterface::ON_INIT_SUC, ZubSDKLoginEvent::ON_LOGIN_SUC, ZubSDKInterface::ON_LOGOUT,
                             ZubSDKPayEvent::ON_PLAY_VIDEO_SUC, ZubSDKPayEvent::ON_GET_ADS_INFO,
                             ZubSDKPayEvent::ON_GET_GIFT_RESULT}) {
      // The handles go into a member because the listeners capture this and have to last beyond
      // listenToAll.
      heard += bridge().addEventListener(type, [this](runtime::Event& event) {
        std::string line = event.type();
        // A login adds isSuc as 1 or 0 and the user, as in "OnZubLoginSuc 1 u7"; a pay event adds
        // its JSON. An event of neither class leaves just its type, as "OnZubInitSuc" does.
        if (auto* login = dynamic_cast<ZubSDKLoginEvent*>(&event))
          line += " " + std::to_string(login->loginResult.isSuc) + " " + login->loginResult.userID;
        if (auto* pay = dynamic_cast<ZubSDKPayEvent*>(&event)) line += " " + pay->payObj.dump();
        events.push_back(line);
      });
    }
  }

  runtime::Listeners heard;
  std::vector<std::string> events;
};

TEST_F(ZubSDKInterfaceTest, OneBridgeOnly) {
  EXPECT_EQ(&ZubSDKInterface::getInstance(), &bridge());
  try {
    // SetUp has already made the shared bridge, so this constructor has to throw. If it doesn't,
    // FAIL records the failure and returns from the test.
    ZubSDKInterface second(std::make_unique<SimulatedZubSDK>());
    FAIL() << "a second bridge was made";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(),
                 "ZubSDKInterface is a singleton class. please use ZubSDKInterface.getInstance() to get the only "
                 "instance");
  }
}

TEST_F(ZubSDKInterfaceTest, EveryOperationCallsItsNativeFunction) {
  // One operation and the native calls it must make, in that order.
  struct Case {
    std::function<void(ZubSDKInterface&)> operation;
    std::vector<Call> expected;
  };
  ZubExtraGameData game;
  game.dataType = ZubExtraGameData::TYPE_ENTER_GAME;
  game.roleID = "r1";
  // Needed twice below: as the tail of the log line and as the argument of the native call.
  const std::string gameJson = game.toJson().dump();
  ZubSubmitExtraData extra;
  extra.dataType = 2;
  extra.serverName = "s";
  // In a "zub_log" entry nullopt means the text isn't compared; for any other function it means
  // that no argument may be passed. So zub_showInters must drop its "7", while zub_startLevel
  // hands it on. The spelling "zub_isSupportAccoutCenter" is the native name and has to match
  // exactly. An empty list, as for zub_setUserInfo, demands that no native call is made, not even
  // a log line.
  const Case cases[] = {
      {[](auto& b) { b.log("hello"); }, {{"zub_log", "hello"}}},
      {[](auto& b) { b.init(); }, {{"zub_log", "init called in extension"}, {"zub_init", std::nullopt}}},
      {[](auto& b) { b.login(); }, {{"zub_log", "login called in extension"}, {"zub_login", std::nullopt}}},
      {[](auto& b) { b.sdkExit(); }, {{"zub_log", "sdkExit called in extension"}, {"zub_exit", std::nullopt}}},
      {[&](auto& b) { b.submitGameData(game); },
       {{"zub_log", "submitGameData called in extension:" + gameJson}, {"zub_submitExtraData", gameJson}}},
      {[](auto& b) { b.zub_showInters("7"); }, {{"zub_log", std::nullopt}, {"zub_showInters", std::nullopt}}},
      {[](auto& b) { b.zub_startLevel("7"); }, {{"zub_log", std::nullopt}, {"zub_startLevel", "7"}}},
      {[](auto& b) { b.zub_finishLevel("666"); }, {{"zub_log", std::nullopt}, {"zub_finishLevel", "666"}}},
      {[](auto& b) { b.zub_exchangeGift("0"); }, {{"zub_log", std::nullopt}, {"zub_exchangeGift", "0"}}},
      {[](auto& b) { b.zub_toast("hi"); }, {{"zub_log", std::nullopt}, {"zub_toast", "hi"}}},
      {[](auto& b) { b.zub_userCustomEvent("e"); }, {{"zub_log", std::nullopt}, {"zub_userCustomEvent", "e"}}},
      {[](auto& b) { b.zub_userUseBoosterInfo({{"booster_item", "x"}}); },
       {{"zub_log", std::nullopt}, {"zub_userUseBoosterInfo", R"({"booster_item":"x"})"}}},
      {[&](auto& b) { b.zub_submitExtraData(extra); },
       {{"zub_log", std::nullopt}, {"zub_submitExtraData", extra.toJson().dump()}}},
      {[](auto& b) { b.zub_rate(); }, {{"zub_log", std::nullopt}, {"zub_rate", std::nullopt}}},
      {[](auto& b) { b.isSupportAccountCenter(); },
       {{"zub_log", std::nullopt}, {"zub_isSupportAccoutCenter", std::nullopt}}},
      {[](auto& b) { b.zub_setUserInfo({{"user_level", 1}}); }, {}},
  };
  for (const Case& c : cases) {
    // The fixture's listener keeps appending to calls, so each case has to start from an empty
    // list.
    calls.clear();
    c.operation(bridge());
    // ASSERT rather than EXPECT: with differing sizes the loop below could index past the end of
    // expected.
    ASSERT_EQ(calls.size(), c.expected.size()) << (calls.empty() ? "" : calls.back().first);
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].first, c.expected[i].first);
      // Free-worded diagnostic lines are only checked where the text is fixed.
      if (c.expected[i].first != "zub_log" || c.expected[i].second) {
        EXPECT_EQ(calls[i].second, c.expected[i].second);
      }
    }
  }
}

TEST_F(ZubSDKInterfaceTest, CallsAreDescribedForTheScriptDriver) {
  std::vector<std::string> lines;
  const runtime::Listener printer =
      bridge().addEventListener(ZubSDKCallEvent::NATIVE_CALL, [&](runtime::Event& event) {
        lines.push_back("sdk " + dynamic_cast<ZubSDKCallEvent&>(event).describe());
      });
  bridge().zub_startLevel("4");
  bridge().zub_showVideo();
  // The log line comes before the call it announces, and a missing argument is written as "-".
  EXPECT_EQ(lines, (std::vector<std::string>{"sdk zub_log zub_startLevel called in extension", "sdk zub_startLevel 4",
                                             "sdk zub_log zub_showVideo called in extension", "sdk zub_showVideo -"}));
}

TEST_F(ZubSDKInterfaceTest, RecordsTravelAsJsonWithEveryKey) {
  ZubSubmitExtraData extra;
  extra.dataType = 3;
  extra.roleName = "n";
  const json sent = extra.toJson();
  EXPECT_EQ(sent["dataType"], 3);
  EXPECT_EQ(sent["roleName"], "n");
  // A field that was never set is sent as null instead of being left out, so the count of 9 keys
  // doesn't depend on what the caller filled in.
  EXPECT_TRUE(sent["roleID"].is_null());
  EXPECT_EQ(sent.size(), 9u);
  const json game = ZubExtraGameData().toJson();
  EXPECT_EQ(game.size(), 14u);
  // The type constants travel inside the record too, and are part of the 14 keys counted above.
  EXPECT_EQ(game["TYPE_EXIT_GAME"], 5);
}

TEST_F(ZubSDKInterfaceTest, SupportQuestionsAreBooleansAndFlagsComeAsTheyAre) {
  // The values that must read as no. NaN is dumped as null, so a failure message showing null can
  // stand for either of two values here.
  for (const json& value : {json(0), json(""), json(nullptr), json(false), json(std::nan(""))}) {
    simulator().patchAnswers({{"flags", {{"zub_isSupportExit", value}, {"zub_isSupportAccoutCenter", value}}}});
    EXPECT_FALSE(bridge().isSupportExit()) << value.dump();
    EXPECT_FALSE(bridge().isSupportAccountCenter()) << value.dump();
  }
  // Everything else must read as yes, even the text "no" and an empty object or array.
  for (const json& value : {json(2), json("no"), json(true), json::object(), json::array()}) {
    simulator().patchAnswers({{"flags", {{"zub_isSupportExit", value}}}});
    EXPECT_TRUE(bridge().isSupportExit()) << value.dump();
  }
  // These flags keep their JSON type: "1" has to stay a string, since json equality tells it from
  // the number 1.
  for (const json& value : {json(0), json("1"), json(true), json(3.5)}) {
    simulator().patchAnswers({{"flags",
                               {{"zub_getIntersFlag", value},
                                {"zub_getSplashFlag", value},
                                {"zub_getVideoFlag", value},
                                {"zub_getRateFlag", value}}}});
    EXPECT_EQ(bridge().zub_getIntersFlag(), value);
    EXPECT_EQ(bridge().zub_getSplashFlag(), value);
    EXPECT_EQ(bridge().zub_getVideoFlag(), value);
    EXPECT_EQ(bridge().zub_getRateFlag(), value);
  }
}

TEST_F(ZubSDKInterfaceTest, StatusMessagesBecomeEvents) {
  struct Case {
    std::string code, level;
    std::vector<std::string> expected;
  };
  // Levels are read leniently within an object: isSuc 0 counts as false and userID 42 becomes the
  // text "42". OnInitSuc and OnLogout go out even though their levels aren't JSON. Codes match by
  // exact case, so "oninitsuc" gives nothing.
  const Case cases[] = {
      {"OnInitSuc", "", {"OnZubInitSuc"}},
      {"OnLoginSuc", R"({"isSuc":true,"userID":"u7","token":"t"})", {"OnZubLoginSuc 1 u7"}},
      {"OnLoginSuc", R"({"isSuc":0,"userID":42})", {"OnZubLoginSuc 0 42"}},
      {"OnLogout", "whatever", {"OnZubLogout"}},
      {"OnPlayVideoSuc", R"({"videoResult":true})", {R"(OnPlayVideoSuc {"videoResult":true})"}},
      {"OnGetAdsInfo", R"({"a":1})", {R"(OnGetAdsInfo {"a":1})"}},
      {"OnGetGiftResult", R"({"propType":"Unlock"})", {R"(OnGetGiftResult {"propType":"Unlock"})"}},
      // Unknown codes, and JSON that is broken or not an object.
      {"OnPaySuc", R"({"a":1})", {}},
      {"oninitsuc", "", {}},
      {"", "", {}},
      {"OnPlayVideoSuc", "{\"videoResult\":", {}},
      {"OnGetGiftResult", "not json", {}},
      {"OnGetGiftResult", "[1,2]", {}},
      {"OnLoginSuc", "", {}},
      {"OnLoginSuc", "\"token\"", {}},
  };
  listenToAll();
  simulator().patchAnswers({{"login", nullptr}});  // the facade may log in on init success
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code + " " + c.level);
    events.clear();
    ::testing::internal::CaptureStderr();
    simulator().sendStatus(c.code, c.level);
    // Drained while stderr is still captured, so traces written by queued work are caught as well.
    drain();
    const std::string traces = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(events, c.expected);
    // The code is traced even when no event follows. For the empty code this only looks for the
    // prefix.
    EXPECT_NE(traces.find("onStatus code:" + c.code), std::string::npos) << traces;
  }
}

TEST_F(ZubSDKInterfaceTest, TheSimulationAnswersBetweenFramesNeverInsideTheCall) {
  struct Case {
    std::function<void()> call;
    std::string expected;
  };
  // The facade, once made, answers init success with a login: the login
  // answer is switched off for the init case.
  const Case cases[] = {
      {[] { bridge().login(); }, "OnZubLoginSuc 1 local-player"},
      {[] {
         // This patch stays on for the cases after it, so the login case has to come first in the
         // list.
         simulator().patchAnswers({{"login", nullptr}});
         bridge().init();
       },
       "OnZubInitSuc"},
      {[] { bridge().zub_showVideo(); }, R"(OnPlayVideoSuc {"videoResult":true})"},
      {[] { bridge().zub_exchangeGift("0"); },
       R"(OnGetGiftResult {"msg":"gift received","propNumber":1,"propType":"Tips"})"},
  };
  listenToAll();
  ::testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    events.clear();
    c.call();
    // Checked before the drain: an answer dispatched from inside the call would already be in the
    // list.
    EXPECT_TRUE(events.empty());
    drain();
    // Exactly one event per call. The gift's keys stand in alphabetical order because json objects
    // are stored sorted.
    EXPECT_EQ(events, std::vector<std::string>{c.expected});
  }
  // Answers switched off: the calls go out and nothing comes back.
  simulator().patchAnswers({{"init", false}, {"video", nullptr}, {"gift", nullptr}, {"login", nullptr}});
  events.clear();
  bridge().init();
  bridge().login();
  bridge().zub_showVideo();
  bridge().zub_exchangeGift("0");
  bridge().zub_rate();
  bridge().zub_startLevel("3");
  // Both false and null switch an answer off. A result of 0 shows that nothing was queued at all,
  // which is stronger than no event being heard.
  EXPECT_EQ(drain(), 0u);
  EXPECT_TRUE(events.empty());
  ::testing::internal::GetCapturedStderr();
}

TEST_F(ZubSDKInterfaceTest, TheLoginRecordNeverReachesATrace) {
  simulator().patchAnswers(
      {{"login", {{"isSuc", true}, {"userID", "UID-5512"}, {"sdkUserID", "SDKUID-7781"}, {"username", "NAME-Q"},
                  {"sdkUsername", "SDKNAME-Q"}, {"token", "TOKEN-0xBEEF"}}}});
  ::testing::internal::CaptureStderr();
  bridge().login();
  // The login answer arrives only here, so the capture must not end before this drain.
  drain();
  simulator().sendStatus("OnLoginSuc", R"({"token":"TOKEN-0xBEEF")");  // broken JSON is not shown either
  simulator().sendStatus("OnRelogin", R"({"userID":"UID-5512","token":"TOKEN-0xBEEF"})");
  drain();
  const std::string traces = ::testing::internal::GetCapturedStderr();
  // Proves that the capture holds traces; without it the searches below would also pass on empty
  // output.
  EXPECT_NE(traces.find("onStatus code:OnLoginSuc"), std::string::npos);
  for (const char* secret : {"UID-5512", "SDKUID-7781", "NAME-Q", "TOKEN-0xBEEF"})
    EXPECT_EQ(traces.find(secret), std::string::npos) << secret << " in\n" << traces;
}

TEST_F(ZubSDKInterfaceTest, SecretsDeepInAnyRecordAndDeeplyNestedLevelsNeverReachATrace) {
  com::zub::sdk::billing::SDKManager::getInstance();  // the facade traces what videos give
  listenToAll();
  simulator().patchAnswers({{"login", nullptr}});
  // An array nested 100000 levels deep around one secret. Code that recursed once per level would
  // need as many stack frames.
  const std::string deep = std::string(100000, '[') + R"("TOKEN-0xBEEF")" + std::string(100000, ']');
  ::testing::internal::CaptureStderr();
  simulator().sendStatus("OnGetGiftResult", R"({"propType":"Tips","player":{"ids":[{"SdkUserId":"UID-5512"}]}})");
  simulator().sendStatus("OnPlayVideoSuc", R"({"videoResult":{"ACCESS_TOKEN":"TOKEN-0xBEEF"}})");
  // Balanced brackets, but an array rather than an object; the next line puts "{" in front, which
  // makes the text broken JSON.
  simulator().sendStatus("OnGetAdsInfo", deep);
  simulator().sendStatus("OnGetAdsInfo", "{" + deep);
  drain();
  const std::string traces = ::testing::internal::GetCapturedStderr();
  for (const char* secret : {"UID-5512", "TOKEN-0xBEEF"})
    EXPECT_EQ(traces.find(secret), std::string::npos) << secret << " in\n" << traces;
  // The key keeps the spelling it came with; only its value is masked.
  EXPECT_NE(traces.find(R"("SdkUserId":"***")"), std::string::npos) << traces;
  // The facade writes this line from the videoResult value alone, so masking has to work there as
  // well as in the bridge's own trace.
  EXPECT_NE(traces.find(R"(看视频回调.{"ACCESS_TOKEN":"***"})"), std::string::npos) << traces;
  EXPECT_NE(traces.find("status OnGetAdsInfo without a JSON object; ignored"), std::string::npos) << traces;
  // The two are the gift and the video. ASSERT stops the test here, before events[0] is read from
  // a list that may be empty.
  ASSERT_EQ(events.size(), 2u) << "the deep levels dispatch nothing";
  EXPECT_EQ(events[0], R"(OnGetGiftResult {"player":{"ids":[{"SdkUserId":"UID-5512"}]},"propType":"Tips"})")
      << "only the trace is blanked, not the record";
}

TEST(SimulatedZubSDK, AnswersOfADestroyedSimulationAreDropped) {
  int heard = 0;
  {
    SimulatedZubSDK sdk;
    // Counts every status, so even one late answer would show.
    sdk.setStatusListener([&](const std::string&, const std::string&) { ++heard; });
    sdk.call("zub_init");
    sdk.call("zub_showVideo");
  }
  // The queue is shared and outlives sdk, so answers still waiting in it run only now, after the
  // simulation is gone.
  runtime::MainThreadQueue::shared().drain();
  EXPECT_EQ(heard, 0);
}

TEST(SimulatedZubSDK, SettingsFilePatchesTheDefaults) {
  quorvel::testing::TempDirectory directory;
  const std::string file =
      directory.write(SimulatedZubSDK::SETTINGS_FILE, R"({"flags": {"zub_getVideoFlag": false}, "gift": "broken"})");
  auto sdk = SimulatedZubSDK::fromSettingsFile(file);
  // Flags are merged key by key: the one named in the file changes, and zub_getRateFlag keeps its
  // default of true.
  EXPECT_EQ(sdk->call("zub_getVideoFlag"), false);
  EXPECT_EQ(sdk->call("zub_getRateFlag"), true);
  // An answer of an unexpected type is taken over as it stands; loading doesn't check it.
  EXPECT_EQ(sdk->answers()["gift"], "broken");

  // The second text is a balanced JSON object, but its 200000 levels of nesting get it refused
  // with the same message as the text that isn't JSON.
  for (const std::string& text : {std::string("{ not json"), "{\"flags\": " + std::string(200000, '[') +
                                                                 std::string(200000, ']') + "}"}) {
    directory.write(SimulatedZubSDK::SETTINGS_FILE, text);
    ::testing::internal::CaptureStderr();
    sdk = SimulatedZubSDK::fromSettingsFile(file);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("not a JSON object"), std::string::npos);
    EXPECT_EQ(sdk->answers(), SimulatedZubSDK::defaultAnswers());
  }
  // A missing file gives the defaults too, so the settings file is optional.
  EXPECT_EQ(SimulatedZubSDK::fromSettingsFile(directory.path() + "/none.json")->answers(),
            SimulatedZubSDK::defaultAnswers());
}

}  // namespace
