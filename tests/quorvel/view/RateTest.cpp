/*
 * Opens the rate screen over the cover once for each of its three buttons and checks that a tap
 * closes it with no other effect: no link, no SDK call, no change to the stored rating marks or
 * tip count.
 */
#include "quorvel/view/Rate.h"

#include <gtest/gtest.h>

#include "quorvel/scenes/RateScreen.h"
#include "quorvel/util/Utility.h"
#include "support/MenuFixture.h"

namespace quorvel::view {
namespace {

class RateTest : public testing::MenuFixture {
 protected:
  RateTest() {
    util::Utility::setLinkOpener([this](const std::string& url) {
      links.push_back(url);
      return true;
    });
  }

  std::vector<std::string> links;
};

TEST_F(RateTest, EveryButtonOnlyClosesTheScreen) {
  startPastNotice();
  const int tips = ProgressStore::tipCount();
  struct Case {
    scenes::RateScreen::Object scenes::RateScreen::*button;
    const char* name;
  };
  // Pointers to members pick the button, so each pass can build a new screen and take the button
  // from that one.
  for (const auto [button, name] : {Case{&scenes::RateScreen::button1, "rate_button1"},
                                    Case{&scenes::RateScreen::button2, "rate_button2"},
                                    Case{&scenes::RateScreen::button3, "rate_button3"}}) {
    SCOPED_TRACE(name);
    auto rate = std::make_shared<Rate>(*context);
    rate->addView(rate);
    ASSERT_EQ(shown(), (std::vector<std::string>{"CoverScreen", "RateScreen"}));
    // Calls made while starting and opening are dropped, so only those the tap causes count.
    sdkCalls.clear();
    const auto target = (*rate->screen()).*button;
    EXPECT_EQ(target->name(), name);
    // The test gives up its own reference, so the view must be kept alive by the context it was
    // added to; the copied button is still there to tap.
    rate.reset();
    tap(target);
    EXPECT_EQ(shown(), std::vector<std::string>{"CoverScreen"});
    EXPECT_TRUE(links.empty());
    EXPECT_TRUE(sdkCalls.empty());
    EXPECT_FALSE(ProgressStore::hasRated());
    EXPECT_FALSE(ProgressStore::reviewNoticeShown());
    EXPECT_EQ(ProgressStore::tipCount(), tips);
  }
}

}  // namespace
}  // namespace quorvel::view
