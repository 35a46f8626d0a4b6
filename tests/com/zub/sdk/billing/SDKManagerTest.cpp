/*
 * Checks the facade between the game and the SDK in both directions: which bridge calls an
 * operation makes, and what an answer does to the stored tip count and the event bus. A test sets
 * the simulator's answers, calls the facade, looks at the recorded calls, then drains, because
 * answers take effect only then. The fixture writes the bus events down as text, so their order
 * and values can be compared together.
 */
#include "com/zub/sdk/billing/SDKManager.h"

#include <gtest/gtest.h>

#include "../support/SdkFixture.h"
#include "com/zub/sdk/billing/GameDispatcher.h"
#include "com/zub/sdk/billing/GameEvent.h"
#include "quorvel/escapes/Room.h"
#include "runtime/Sound.h"

namespace {

using namespace com::zub::sdk::billing;
using com::zub::sdk::testing::Call;
using nlohmann::json;
using quorvel::viewFramework::progressStore::ProgressStore;

class SDKManagerTest : public com::zub::sdk::testing::SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    // The value is expected to be a string when there is one; any other type would make the
    // any_cast throw inside the listener.
    for (const char* type : {GameEvent::FLUSH_TIPS_NUM, GameEvent::VIDEO_RESULT, GameEvent::GIFT_RESULT}) {
      heard += GameDispatcher::dispatcher().addEventListener(type, [this](runtime::Event& event) {
        const std::any& value = dynamic_cast<GameEvent&>(event).value;
        std::string line = event.type();
        if (value.has_value()) line += " " + std::any_cast<std::string>(value);
        bus.push_back(line);
      });
    }
  }
  static SDKManager& sdk() { return SDKManager::getInstance(); }

  runtime::Listeners heard;
  // One line per event: the type, then a space and the value if it has one. An empty value still
  // leaves the space, as in "video_result ", which tells it apart from an event without a value
  // such as "flush_tips_num".
  std::vector<std::string> bus;
};

TEST_F(SDKManagerTest, OneFacadeOverOneBridge) {
  EXPECT_EQ(&SDKManager::getInstance(), &sdk());
  EXPECT_EQ(&GameDispatcher::dispatcher(), &GameDispatcher::dispatcher());
}

TEST_F(SDKManagerTest, TheBannerFlagIsTrueWithoutAskingTheSdk) {
  // The instance is fetched before the calls are cleared, so that anything its creation records is
  // not counted against the flag query.
  sdk();
  calls.clear();
  simulator().patchAnswers({{"flags", {{"zub_getBannerFlag", false}}}});
  EXPECT_TRUE(sdk().zub_getBannerFlag());
  EXPECT_TRUE(calls.empty());
}

TEST_F(SDKManagerTest, InitSuccessLogsIn) {
  sdk();
  ::testing::internal::CaptureStderr();
  sdk().initSDK();
  // Only the init call is out at this point. The first drain delivers its success, which triggers
  // the login; the second delivers the login's own answer, which writes the message looked for
  // below.
  EXPECT_EQ(functionCalls(), (std::vector<Call>{{"zub_init", std::nullopt}}));
  drain();
  EXPECT_EQ(functionCalls(), (std::vector<Call>{{"zub_init", std::nullopt}, {"zub_login", std::nullopt}}));
  drain();
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("登录成功...."), std::string::npos);
}

TEST_F(SDKManagerTest, ForwardsToTheBridge) {
  struct Case {
    std::function<void()> operation;
    std::vector<Call> expected;
  };
  // nullopt stands for a call without an argument. The level given to showInterstitialAd is not
  // passed on, and zub_exchangeGift sends "0" although its caller gives nothing.
  const Case cases[] = {
      {[] { sdk().zub_startLevel("5"); }, {{"zub_startLevel", "5"}}},
      {[] { sdk().zub_finishLevel("666"); }, {{"zub_finishLevel", "666"}}},
      {[] { sdk().zub_failLevel("2"); }, {{"zub_failLevel", "2"}}},
      {[] { sdk().showInterstitialAd("5"); }, {{"zub_showInters", std::nullopt}}},
      {[] { sdk().zub_exchangeGift(); }, {{"zub_exchangeGift", "0"}}},
      {[] { sdk().onEvaluate(); }, {{"zub_rate", std::nullopt}}},
      {[] { sdk().onExit(); }, {{"zub_exit", std::nullopt}}},
      {[] { sdk().zub_showVideo(); }, {{"zub_showVideo", std::nullopt}}},
      {[] { sdk().zub_userUseBoosterInfo("hammer", 2, 0.5); },
       {{"zub_userUseBoosterInfo", R"({"booster_item":"hammer","booster_num":2,"booster_price":0.5})"}}},
      // Nothing reaches the SDK from these.
      {[] { sdk().zub_setUserInfo(1, 2, 3); }, {}},
      {[] { sdk().zub_share(); }, {}},
      {[] { sdk().zub_fetchInters(); }, {}},
      {[] { sdk().email("a@b", "t", "c"); }, {}},
      {[] { sdk().showDialog("t", "m", "y", "n"); }, {}},
  };
  sdk();
  ::testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    // Clearing here lets each case be compared with its own calls alone. Answers wait until the
    // drain after the loop, so follow-up calls cannot slip into a later case.
    calls.clear();
    c.operation();
    EXPECT_EQ(functionCalls(), c.expected);
  }
  drain();
  ::testing::internal::GetCapturedStderr();
}

TEST_F(SDKManagerTest, SubmitExtraDataSendsTheTestRole) {
  sdk().submitExtraData(3);
  const auto sent = functionCalls();
  ASSERT_EQ(sent.size(), 1u);
  // The size check above must be fatal: without a recorded call there would be no argument to
  // parse.
  const json record = json::parse(*sent[0].second);
  EXPECT_EQ(record["dataType"], 3);
  EXPECT_EQ(record["moneyNum"], 100);
  EXPECT_EQ(record["roleID"], "role_100");
  EXPECT_EQ(record["roleName"], "test_112");
  EXPECT_EQ(record["roleLevel"], "10");
  EXPECT_EQ(record["serverID"], 10);
  EXPECT_EQ(record["serverName"], "server_10");
  EXPECT_EQ(record["roleCreateTime"], record["roleLevelUpTime"]);
  // The times travel as decimal text, hence the conversion before comparing; the level is text
  // too, while the server's ID is a number.
  EXPECT_GT(std::stoll(record["roleCreateTime"].get<std::string>()), 1'600'000'000'000LL);
}

TEST_F(SDKManagerTest, AWatchedVideoGrantsOneTip) {
  struct Case {
    json answer;
    int granted;
    std::vector<std::string> bus;
  };
  // The text "false" counts as a refusal just as the boolean does, and so do 0 and the empty
  // string. A missing field is announced as "null", but an answer that is not JSON is not
  // announced at all. The result comes before the tip event.
  const Case cases[] = {
      {{{"videoResult", true}}, 1, {"video_result true", "flush_tips_num"}},
      {{{"videoResult", 1}}, 1, {"video_result 1", "flush_tips_num"}},
      {{{"videoResult", "success"}}, 1, {"video_result success", "flush_tips_num"}},
      {{{"videoResult", false}}, 0, {"video_result false"}},
      {{{"videoResult", 0}}, 0, {"video_result 0"}},
      {{{"videoResult", "false"}}, 0, {"video_result false"}},
      {{{"videoResult", ""}}, 0, {"video_result "}},
      {json::object(), 0, {"video_result null"}},
      {"not json", 0, {}},
  };
  sdk();
  ::testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.dump());
    // Setting null first starts the case from no answer, so a field of the case before cannot
    // carry over into one that omits it, such as the empty object.
    simulator().patchAnswers({{"video", nullptr}});
    simulator().patchAnswers({{"video", c.answer}});
    bus.clear();
    const int before = ProgressStore::tipCount();
    sdk().zub_showVideo();
    // The call alone must grant nothing; the tip comes with the answer.
    EXPECT_EQ(ProgressStore::tipCount(), before);
    drain();
    EXPECT_EQ(ProgressStore::tipCount(), before + c.granted);
    EXPECT_EQ(bus, c.bus);
  }
  ::testing::internal::GetCapturedStderr();
  ProgressStore::close();
  // Closing makes the count come from the store again: 3 tips at the start plus one for each of
  // the three granting cases gives 6.
  EXPECT_EQ(ProgressStore::tipCount(), 3 + 3);  // stored, not only counted
}

TEST_F(SDKManagerTest, AGiftGrantsWhatItSays) {
  struct Case {
    json answer;
    int granted;
  };
  // "Unlock" is worth 1111 tips whatever number comes with it, or none. Otherwise the number must
  // be whole and positive, as a number or as text that is a number to its end: 2.0 gives 2, while
  // 2.5, "3 tips" and true give 0. A missing type is treated like "Tips".
  const Case cases[] = {
      {{{"propType", "Tips"}, {"propNumber", 3}}, 3},
      {{{"propType", "Tips"}, {"propNumber", "4"}}, 4},
      {{{"propType", "Unlock"}, {"propNumber", 5}}, 1111},
      {{{"propType", "Unlock"}}, 1111},
      {{{"propNumber", 2.0}}, 2},
      {{{"propNumber", 0}}, 0},
      {{{"propNumber", -2}}, 0},
      {{{"propNumber", "-2"}}, 0},
      {{{"propNumber", 2.5}}, 0},
      {{{"propNumber", "abc"}}, 0},
      {{{"propNumber", "3 tips"}}, 0},
      {{{"propNumber", ""}}, 0},
      {{{"propNumber", true}}, 0},
      {{{"propNumber", nullptr}}, 0},
      {{{"msg", "no number"}}, 0},
  };
  sdk();
  ::testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.dump());
    // The same answer is tried twice: directly through the conversion, then by way of the
    // simulator and the bridge, where it must change the store by the same amount.
    EXPECT_EQ(SDKManager::giftTips(c.answer), c.granted);
    simulator().patchAnswers({{"gift", nullptr}});
    simulator().patchAnswers({{"gift", c.answer}});
    // A known count before each gift keeps the sums independent of earlier cases: "Unlock" must
    // end at 1 + 1111 = 1112.
    ProgressStore::setTipCount(1);
    bus.clear();
    sdk().zub_exchangeGift();
    drain();
    EXPECT_EQ(ProgressStore::tipCount(), 1 + c.granted);
    std::vector<std::string> expected{"gift_result " + std::to_string(c.granted)};
    // The result is announced even when it is 0, but the tip event follows only when the count has
    // changed.
    if (c.granted > 0) expected.push_back("flush_tips_num");
    EXPECT_EQ(bus, expected);
  }
  // A gift answer that is not JSON grants nothing and announces nothing.
  simulator().patchAnswers({{"gift", "{\"propNumber\": 3"}});
  bus.clear();
  sdk().zub_exchangeGift();
  drain();
  ::testing::internal::GetCapturedStderr();
  // Still 1, because the last case of the table reset the count to 1 and granted nothing.
  EXPECT_EQ(ProgressStore::tipCount(), 1);
  EXPECT_TRUE(bus.empty());
  // Numbers too large for an int are held at its maximum, whether they come as text or as a
  // floating-point value, instead of wrapping or counting as invalid.
  EXPECT_EQ(SDKManager::giftTips({{"propNumber", "99999999999999999999"}}), 2147483647);
  EXPECT_EQ(SDKManager::giftTips({{"propNumber", 1e30}}), 2147483647);
}

TEST_F(SDKManagerTest, LosingThePlayerSilencesEverySoundAndRegainingHimBringsThemBack) {
  runtime::Sound sound;
  quorvel::escapes::Room::setSoundLibrary(&sound);
  sound.setGroupVolume("Music", 0);  // the player's music switch is off
  // Silence goes through the global volume and leaves the group volumes alone, which is why
  // regaining the focus cannot switch the player's music back on.
  sdk().handleDeactivate();
  EXPECT_EQ(sound.globalVolume(), 0);
  sdk().handleActivate();
  EXPECT_EQ(sound.globalVolume(), 1);
  EXPECT_EQ(sound.groupVolume("Music"), 0) << "the switch stays off";
  EXPECT_TRUE(functionCalls().empty()) << "the SDK itself hears nothing of it";
  // The library is a local object known to the room class by pointer, so it has to be withdrawn
  // before the test returns. That also sets up the case below.
  quorvel::escapes::Room::setSoundLibrary(nullptr);
  sdk().handleDeactivate();  // no sound library: nothing to do
}

}  // namespace
