#include "quorvel/core/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "../support/TempDirectory.h"
#include "quorvel/core/Publisher.h"
#include "quorvel/util/Assert.h"

using quorvel::core::Platform;
using quorvel::core::Publisher;

namespace {

class PlatformTest : public testing::Test {
 protected:
  quorvel::testing::TempDirectory install_;
};

}  // namespace

TEST_F(PlatformTest, InstalledDataLiesBesideTheExecutable) {
  std::filesystem::create_directories(install_.path() + "/Data");
  install_.write("Data/Text/English.yaml", "fontSize: 19");
  Platform::init(Platform::APP_STORE);
  Platform::setApplicationDirectory(install_.path());
  EXPECT_FALSE(Platform::isDevelopmentEnvironment());
  EXPECT_EQ(Platform::resolvePath("Text/English.yaml"), install_.path() + "/Data/Text/English.yaml");
  EXPECT_TRUE(Platform::fileExists("Text/English.yaml"));
  EXPECT_FALSE(Platform::fileExists("Rooms/Room7.zip"));
  EXPECT_EQ(Platform::resolvePath("Rooms/Room7.zip"), install_.path() + "/Data/Rooms/Room7.zip");
}

TEST_F(PlatformTest, DevelopmentTreeUsesTheRelativeAssetPath) {
  const std::string bin = install_.path() + "/out/bin";
  std::filesystem::create_directories(bin);
  Platform::init(Platform::TEST);
  Platform::setApplicationDirectory(bin);
  EXPECT_TRUE(Platform::isDevelopmentEnvironment());
  EXPECT_EQ(Platform::resolvePath("Text/English.yaml"), install_.path() + "/Assets/Data/Text/English.yaml");

  // Worked out once: a "Data" folder appearing later changes nothing.
  std::filesystem::create_directories(bin + "/Data");
  EXPECT_TRUE(Platform::isDevelopmentEnvironment());
  Platform::swapPlatform(Platform::GOOGLE_PLAY);
  EXPECT_EQ(Platform::virtualApplicationDirectory(), install_.path() + "/Assets/Data");
}

TEST_F(PlatformTest, InitChecksThePlatform) {
  Platform::init(Platform::AMAZON);
  try {
    Platform::init("Windows Phone");
    FAIL() << "accepted";
  } catch (const quorvel::util::AssertionError& error) {
    EXPECT_STREQ(error.what(), "Platform is not correct.");
  }
  EXPECT_TRUE(Platform::isAmazon());  // nothing stored
}

TEST_F(PlatformTest, PublisherValuesPerStore) {
  Platform::init(Platform::TEST);
  EXPECT_FALSE(Platform::isAndroid());
  EXPECT_FALSE(Platform::isAppStore());
  for (std::string_view value : {Publisher::mopubBannerId(), Publisher::mopubInterstitialId(),
                                 Publisher::adColonyAppId(), Publisher::adColonyZoneId(), Publisher::rateGameLink()})
    EXPECT_EQ(value, "-");

  Platform::init(Platform::AMAZON);
  EXPECT_TRUE(Platform::isAndroid());
  for (std::string_view value : {Publisher::mopubBannerId(), Publisher::mopubInterstitialId(),
                                 Publisher::adColonyAppId(), Publisher::adColonyZoneId()})
    EXPECT_EQ(value, "");
  EXPECT_NE(Publisher::rateGameLink().find("p="), std::string_view::npos);

  const auto matches = [](std::string_view value, const char* pattern) {
    return std::regex_match(std::string(value), std::regex(pattern));
  };
  for (const char* platform : {Platform::GOOGLE_PLAY, Platform::APP_STORE}) {
    Platform::init(platform);
    EXPECT_TRUE(matches(Publisher::mopubBannerId(), "[0-9a-f]{32}")) << platform;
    EXPECT_TRUE(matches(Publisher::mopubInterstitialId(), "[0-9a-f]{32}")) << platform;
    EXPECT_TRUE(matches(Publisher::adColonyAppId(), "app[0-9a-f]{18}")) << platform;
    EXPECT_TRUE(matches(Publisher::adColonyZoneId(), "vz[0-9a-f]{18}")) << platform;
  }
  EXPECT_TRUE(matches(Publisher::rateGameLink(), "https://.*/app/[a-z-]+/id[0-9]+"));
  Platform::init(Platform::GOOGLE_PLAY);
  EXPECT_TRUE(matches(Publisher::rateGameLink(), "https://.*/store/apps/details\\?id=.+"));

  for (std::string_view id : Publisher::YOUTUBE_IDS()) EXPECT_TRUE(matches(id, "[A-Za-z0-9_-]{11}")) << id;
  EXPECT_TRUE(matches(Publisher::YOUTUBE_SPECIAL_ID(), "[A-Za-z0-9_-]{11}"));
  EXPECT_TRUE(Publisher::ICONS_LINK().ends_with("appscreens/drelmoor/"));
  EXPECT_EQ(Publisher::SAVE_LOCATION, "Drelmoor");
}

TEST(Ads, TracesAndCompletesAtOnce) {
  int completed = 0;
  testing::internal::CaptureStderr();
  Publisher::ads().showBanner();
  Publisher::ads().showMoPubInterstitial([&] { ++completed; });
  Publisher::ads().showMoPubInterstitial({});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Ads::showBanner\nAds::showMoPubInterstitial\nAds::showMoPubInterstitial\n");
  EXPECT_EQ(completed, 1);
}
