/*
 * Checks that decoding accepts any bytes, drops a leading byte-order mark and puts replacement
 * characters where the bytes aren't valid UTF-8.
 */
#include "quorvel/util/Utf8.h"

#include <gtest/gtest.h>

using quorvel::util::Utf8;

TEST(Utf8, DecodeRepairsBrokenBytes) {
  struct Case {
    std::string bytes;
    bool valid;
    std::string text;
  };
  // U+FFFD, expected once per rejected byte, not once per sequence: the two bytes left of a cut
  // three-byte character give two.
  const std::string r = "\xEF\xBF\xBD";
  const std::vector<Case> cases{
      {"", true, ""},
      {"plain", true, "plain"},
      {"\xEF\xBB\xBFkey: v", true, "key: v"},  // byte-order mark dropped
      {"\xE6\x88\xBB\xE3\x82\x8B", true, "\xE6\x88\xBB\xE3\x82\x8B"},
      {"a\xFF" "b", false, "a" + r + "b"},
      {"cut \xE6\x88", false, "cut " + r + r},  // truncated sequence
      {"\xC0\xAF", false, r + r},              // overlong
      {"\xED\xA0\x80", false, r + r + r},      // surrogate
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8::isValid(c.bytes), c.valid) << c.bytes;
    EXPECT_EQ(Utf8::decode(c.bytes), c.text) << c.bytes;
  }
}
