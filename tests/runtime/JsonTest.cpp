/*
 * Checks that JSON text nested too deeply is refused with an error, and that writing out a string
 * with broken UTF-8 gives text instead of an exception.
 */
#include "runtime/Json.h"

#include <gtest/gtest.h>

#include <string>

using runtime::Json;

namespace {

std::string nested(int depth, char open = '[', char close = ']') {
  return std::string(std::size_t(depth), open) + std::string(std::size_t(depth), close);
}

}  // namespace

TEST(Json, NestingIsBoundedBeforeParsing) {
  // The string case needs its escaped quote halfway: a scan that took it for the end of the string
  // would count the second 500 brackets as nesting and refuse valid JSON.
  struct Case {
    const char* what;
    std::string text;
    const char* error;  // none: parsed
  } cases[] = {
      {"as deep as allowed", nested(Json::MAX_DEPTH), nullptr},
      {"one level deeper", nested(Json::MAX_DEPTH + 1), "nested deeper than 64 levels"},
      {"a million arrays", nested(1000000), "nested deeper than 64 levels"},
      {"a million unclosed objects", std::string(1000000, '{'), "nested deeper than 64 levels"},
      {"brackets inside a string", "[\"" + nested(500) + "\\\"" + nested(500) + "\"]", nullptr},
      {"objects and arrays mixed", "{\"a\":[{\"b\":[[{}]]}]}", nullptr},
      {"broken", "{\"a\":", "not JSON"},
      {"empty", "", "not JSON"},
      {"a plain text", "true", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto parsed = Json::parse(c.text);
    if (c.error) {
      ASSERT_FALSE(parsed);
      EXPECT_EQ(parsed.error(), c.error);
    } else {
      EXPECT_TRUE(parsed) << parsed.error();
    }
  }
}

TEST(Json, DumpReplacesBrokenTextInsteadOfThrowing) {
  // The byte FF can't occur in UTF-8, so it is written as EF BF BD, the encoding of U+FFFD.
  EXPECT_EQ(Json::dump(nlohmann::json{{"a", std::string("x\xFFy")}}), "{\"a\":\"x\xEF\xBF\xBDy\"}");
}
