/*
 * Checks the small helpers: shuffling with a given or a built-in random source, cloning byte
 * arrays, calling callbacks with too few or too many arguments, opening links, clamping and
 * assertions. The link opener is shared state, so the test that sets it also clears it.
 */
#include "quorvel/util/Utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "quorvel/util/Assert.h"
#include "quorvel/util/MathUtility.h"

using quorvel::util::Utility;

namespace {

const std::vector<std::string> kAbc{"a", "b", "c"};

// Every draw returns the same number, which makes the resulting order predictable.
std::vector<std::string> shuffleWith(double draw) {
  return Utility::shuffle(kAbc, [draw] { return draw; });
}

}  // namespace

TEST(Utility, ShuffleWithFixedDraws) {
  EXPECT_EQ(shuffleWith(0), kAbc);
  // Each place in turn is swapped with one drawn from itself to the end. Draws near 1 pick the
  // last place each time: a b c becomes c b a, then c a b. Draws of 0 swap each place with itself.
  EXPECT_EQ(shuffleWith(0.9999), (std::vector<std::string>{"c", "a", "b"}));
  // A source that oversteps [0, 1) must still stay inside the list.
  EXPECT_EQ(shuffleWith(1), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(shuffleWith(7.5), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(shuffleWith(-3), kAbc);
  EXPECT_TRUE(Utility::shuffle(std::vector<int>{}).empty());
}

TEST(Utility, ShuffleWithoutSourceKeepsTheElements) {
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> shuffled = Utility::shuffle(list);
  // The order is random, so only the sorted elements can be compared; the input is already
  // ascending.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, list);
}

TEST(Utility, ACloneOfAByteArrayHasItsBytesAndPositionAndLivesApart) {
  quorvel::util::ByteArray original{{1, 2, 0, 255}, 3};
  quorvel::util::ByteArray clone = Utility::cloneByteArray(original);
  EXPECT_EQ(clone.bytes, (std::vector<std::uint8_t>{1, 2, 0, 255}));
  EXPECT_EQ(clone.position, 3u);
  clone.bytes[0] = 9;
  clone.bytes.push_back(7);
  clone.position = 0;
  // Compares bytes and position together, after the clone's content, length and position have all
  // changed.
  EXPECT_EQ(original, (quorvel::util::ByteArray{{1, 2, 0, 255}, 3}));
  EXPECT_EQ(Utility::cloneByteArray({}), quorvel::util::ByteArray{});
}

TEST(Utility, ExecuteSkipsAnEmptyCallback) {
  // Calling an empty std::function would throw std::bad_function_call, so returning normally is
  // the whole check.
  Utility::execute(std::function<void(int)>{}, 1, 2);
  Utility::execute(std::function<void()>{});
}

TEST(Utility, ExecutePassesAsManyArgumentsAsDeclared) {
  std::vector<std::string> got;
  // Optional parameters make a missing argument visible: it arrives as an empty optional, while
  // surplus arguments are dropped.
  const std::function<void(std::optional<int>, std::optional<int>)> two = [&](auto a, auto b) {
    got.push_back((a ? std::to_string(*a) : "absent") + "," + (b ? std::to_string(*b) : "absent"));
  };
  Utility::execute(two, 1);
  Utility::execute(two, 1, 2, 3);
  Utility::execute(two);
  EXPECT_EQ(got, (std::vector<std::string>{"1,absent", "1,2", "absent,absent"}));

  int calls = 0;
  Utility::execute(std::function<void()>([&] { ++calls; }), "ignored", 4.5);
  EXPECT_EQ(calls, 1);
}

TEST(Utility, OpenLinkOpensOnlyWebLinks) {
  std::vector<std::string> opened;
  Utility::setLinkOpener([&](const std::string& url) {
    opened.push_back(url);
    // Returning false tells openLink that the link couldn't be opened, which leaves a trace just
    // like a link of the wrong kind.
    return url != "https://refused.example.com/";
  });
  struct Case {
    std::string url;
    bool traced;
  };
  // An empty address is ignored without a trace, and the scheme is matched whatever its case.
  // Other schemes are traced and don't reach the opener.
  const std::vector<Case> cases{
      {"", false},
      {"https://example.com/a", false},
      {"HTTP://example.com/b", false},
      {"https://refused.example.com/", true},
      {"file:///etc/passwd", true},
      {"javascript:alert(1)", true},
      {"; rm -rf ~", true},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    Utility::openLink(c.url);
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(trace, c.traced ? "Error occurred! Utility::openLink\n" : "") << c.url;
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a", "HTTP://example.com/b",
                                              "https://refused.example.com/"}));

  // The opener refers to the local list, so it must not outlive this test. Without an opener even
  // a web link ends in the trace.
  Utility::setLinkOpener({});
  testing::internal::CaptureStderr();
  Utility::openLink("https://example.com/");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error occurred! Utility::openLink\n");
}

TEST(MathUtility, Clamp) {
  using quorvel::util::MathUtility;
  EXPECT_EQ(MathUtility::clamp(5, 0, 3), 3);
  EXPECT_EQ(MathUtility::clamp(-1, 0, 3), 0);
  EXPECT_EQ(MathUtility::clamp(2, 0, 3), 2);
  // The upper bound leaves 1 and the lower bound then raises it to 4; applied the other way round
  // they would give 2.
  EXPECT_EQ(MathUtility::clamp(1, 4, 2), 4);  // min wins over max
}

TEST(Assert, ThrowsItsMessage) {
  using quorvel::util::Assert;
  using quorvel::util::AssertionError;
  EXPECT_NO_THROW(Assert(true, "never"));
  try {
    Assert(false, "spots.length != markers.length");
    FAIL() << "no error raised";
  } catch (const AssertionError& error) {
    EXPECT_STREQ(error.what(), "spots.length != markers.length");
  }
  EXPECT_THROW(Assert(false), AssertionError);
}
