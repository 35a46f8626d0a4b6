/*
 * Checks the language class from the bottom up: first the parser that turns text into a table of
 * keys and lines, then the expansion of keys with alternatives, then the lookups, the
 * language-bound sprites and the loading of files. A table is added under a language's name, and
 * lookups read the table of whichever language is active, so the two steps may come in either
 * order. Failures never throw here: they give a marked text, a default, or a trace on stderr,
 * which the tests capture. Activating a language also switches the registered sprites named after
 * it.
 */
#include "quorvel/language/Language.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/TempDirectory.h"
#include "quorvel/core/FileAccess.h"
#include "runtime/Sprite.h"

using quorvel::language::Language;

// A line is split at its first colon, and both halves are trimmed. A value that starts with a
// quote loses its first and last characters, whatever the last one is, so "open without a closing
// quote becomes ope. A line without a colon or with an empty key is dropped, while an empty value
// is kept.
TEST(SimpleYaml, ReadsLinesAsSpecified) {
  struct Case {
    const char* text;
    Language::Table table;
  };
  const std::vector<Case> cases{
      {"title: \"Well: done\"", {{"title", "Well: done"}}},           // first colon splits, quotes go
      {"a: \"open", {{"a", "ope"}}},                                   // loses its last character anyway
      {"a: \"", {{"a", ""}}},                                          // a lone quote
      {"a: \"say \"hi\"\"", {{"a", "say \"hi\""}}},                    // no escapes
      {"a: plain value ", {{"a", "plain value"}}},                     // unquoted, trimmed
      {"a: x \"q\"", {{"a", "x \"q\""}}},                              // quote not at the start stays
      {"  # indented comment\nb: 1", {{"b", "1"}}},
      {" \t \n\t\nb: 1", {{"b", "1"}}},                                // blank lines
      {"b: 1 # not a comment", {{"b", "1 # not a comment"}}},
      {"no colon here\n: no key\nc:", {{"c", ""}}},
      {"k: 1\r\nk: 2\r\n", {{"k", "2"}}},                              // later line wins, CR trimmed
      {"\vk\f : \t v \r", {{"k", "v"}}},                               // codes 9 to 13 and 32 trimmed
      {"k:\xC2\xA0v", {{"k", "\xC2\xA0v"}}},                           // other white space stays
      {"url: http://x.example/a:b", {{"url", "http://x.example/a:b"}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Language::parseSimpleYAML(c.text), c.table) << c.text;
}

// The first group changes fastest, so {a|b}_{1|2} gives a_1, b_1 before a_2, b_2. An opening brace
// always starts a new group: {a{b|c}d} reads as the single choice a, then b or c, then d and a
// stray brace. A bar outside a group is an ordinary character.
TEST(SimpleYaml, ExpandsKeyCombinations) {
  struct Case {
    const char* line;
    std::vector<std::string> combinations;
  };
  const std::vector<Case> cases{
      {"plain", {"plain"}},
      {"", {""}},
      {"{a|b}_{1|2}", {"a_1", "b_1", "a_2", "b_2"}},
      {"{a|b}.{c|d}", {"a.c", "b.c", "a.d", "b.d"}},
      {"$.{diamond|ruby}.hide", {"$.diamond.hide", "$.ruby.hide"}},
      {"x{|s}", {"x", "xs"}},                 // an empty alternative
      {"{a{b|c}d}", {"abd", "acd"}},          // braces don't nest
      {"a}b|c", {"ab|c"}},                    // a stray closing brace is dropped
      {"{}", {""}},
      {"a{b|c", {"ab", "ac"}},                // an unclosed group
  };
  for (const Case& c : cases) EXPECT_EQ(Language::getLineCombinations(c.line), c.combinations) << c.line;
  // The second argument is a finished key, which matches when it is one of the first's
  // combinations.
  EXPECT_TRUE(Language::linesMatch("{a|b}_{1|2}", "b_2"));
  EXPECT_FALSE(Language::linesMatch("{a|b}_{1|2}", "c_1"));
}

// n groups of two alternatives, with a prefix: 2^n combinations.
std::string keyOfGroups(const std::string& prefix, int n) {
  // The prefix also names the case, as the start of the key appears in the trace.
  std::string key = prefix;
  for (int i = 0; i < n; ++i) key += "{a|b}";
  return key;
}

// Two limits are tested, the number of combinations and the size of their text together. Ten
// groups give 1024 and pass, eleven give 2048 and don't. Four keys of 200001 characters make
// 800004 bytes and pass, while five of 250001 make 1250005 and don't. The 70 groups matter because
// 2^70 wraps to 0 in 64 bits, so a plain product would look small enough.
TEST(SimpleYaml, KeysWithTooManyCombinationsAreLeftOutWithATrace) {
  struct Case {
    std::string line;
    std::size_t combinations;  // 0: left out
  };
  const std::vector<Case> cases{
      {keyOfGroups("ten", 10), 1024},                               // the most there may be
      {keyOfGroups("eleven", 11), 0},
      {keyOfGroups("many", 24), 0},                                 // 16 million
      {keyOfGroups("overflow", 70), 0},                             // more than 64 bits can count
      {std::string(200000, 'x') + "{a|b|c|d}", 4},                  // long, and few: 0.8 MB in all
      {std::string(250000, 'x') + "{a|b|c|d|e}", 0},                // 1.25 MB in all
      {std::string(100000, '{'), 1},                                // a hundred thousand empty groups
      {keyOfGroups("", 10) + std::string(100000, '{'), 1024},      // and ten of two
  };
  for (const Case& c : cases) {
    // Only the start of the key labels a failure, since some of these keys are 100000 characters
    // or longer.
    SCOPED_TRACE(c.line.substr(0, 20));
    testing::internal::CaptureStderr();
    // The call stands alone between starting and ending the capture, so the trace can't be mixed
    // with other output. A key that is kept must leave no trace.
    const auto combinations = Language::getLineCombinations(c.line);
    const std::string traces = testing::internal::GetCapturedStderr();
    EXPECT_EQ(combinations.size(), c.combinations);
    if (c.combinations == 0) EXPECT_NE(traces.find("the key " + c.line.substr(0, 20)), std::string::npos) << traces;
    else EXPECT_EQ(traces, "");
  }

  Language language;
  testing::internal::CaptureStderr();
  // The same limit seen through a whole table: the key with 2^24 combinations is left out, and the
  // lines before and after it still load.
  language.addLanguage("Hostile", "before: \"one\"\n" + keyOfGroups("huge", 24) + ": \"lost\"\nafter: \"two\"\n");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Language: the key huge{a|b}"), std::string::npos);
  language.setActiveLanguage("Hostile");
  EXPECT_EQ(language.getText("before"), "one");
  EXPECT_EQ(language.getText("after"), "two");
  // Twenty-four times a would be the first combination of the dropped key, so this shows that none
  // was stored under its expanded name.
  EXPECT_FALSE(language.lineExists("huge" + std::string(24, 'a')));
}

// Goes through the three ways a lookup can miss, each with its own text: no language active, an
// active language without a table, and a table without the line. The font size falls back to 20 in
// all of them.
TEST(Language, LookupsNeverFail) {
  Language language;
  EXPECT_EQ(language.getText("mBack"), "[ERROR] Language not set.");
  EXPECT_FALSE(language.lineExists("mBack"));
  EXPECT_EQ(language.recommendedFontSize(), 20);

  // A language may be made active before it has a table. The table added below takes effect at
  // once, without activating it again.
  language.setActiveLanguage("Klingon");
  EXPECT_EQ(language.getText("mBack"), "[Error] Language dictionary not defined.");
  EXPECT_FALSE(language.lineExists("mBack"));

  language.addLanguage("Klingon", "{a|b}_{1|2}: \"same\"\nempty: \"\"");
  for (const char* key : {"a_1", "b_1", "a_2", "b_2"}) EXPECT_EQ(language.getText(key), "same");
  // An empty text still counts as a line, so existence can't be judged by getText returning
  // something.
  EXPECT_TRUE(language.lineExists("empty"));
  EXPECT_EQ(language.getText("mBack"), "[ERROR] Line does not exist in language: mBack");
  EXPECT_EQ(language.recommendedFontSize(), 20);

  // The new table replaces the old one completely and isn't merged with it, which is why a_1 is
  // gone afterwards.
  language.addLanguage("Klingon", "fontSize: 19");  // replaces the earlier table
  EXPECT_EQ(language.recommendedFontSize(), 19);
  EXPECT_FALSE(language.lineExists("a_1"));
}

namespace {

// Builds a named sprite in a given start state, so that a test can set each object opposite to
// what it expects. Without a parent the sprite stands alone.
std::shared_ptr<runtime::Sprite> sprite(const std::string& name, bool visible,
                                        const std::shared_ptr<runtime::Sprite>& parent = nullptr) {
  auto s = runtime::Sprite::create();
  s->setName(name);
  s->setVisible(visible);
  if (parent) parent->addChild(s);
  return s;
}

}  // namespace

// The start states are opposite to the active language, English hidden and Russian shown, so each
// change is the language's doing. Registering shows the active language's objects and hides
// nothing. A later switch hides the objects of the language being left and shows those of the new
// one.
TEST(Language, TranslatableObjectsShowInTheActiveLanguageOnly) {
  Language language;
  language.setActiveLanguage("English");
  auto board = sprite("board", true);
  auto english = sprite("titleLanguageEnglish", false, board);
  auto russian = sprite("titleLanguageRussian", true, board);
  auto inner = sprite("inner", true, board);
  auto deepEnglish = sprite("noteLanguageEnglish", false, inner);
  auto plain = sprite("plain", false, board);
  auto near = sprite("LanguageXEnglish", false, board);

  // The same sprite comes back, so a call can be wrapped around an object where it is created.
  EXPECT_EQ(language.makeTranslatableSprite(board), board);
  EXPECT_TRUE(english->visible());
  EXPECT_TRUE(deepEnglish->visible()) << "at any depth";
  EXPECT_TRUE(russian->visible()) << "other languages keep their visibility";
  EXPECT_FALSE(plain->visible());
  EXPECT_FALSE(near->visible()) << "the language's name must follow \"Language\" directly";

  language.setActiveLanguage("Russian");
  EXPECT_FALSE(english->visible());
  EXPECT_FALSE(deepEnglish->visible());
  EXPECT_TRUE(russian->visible());
  EXPECT_TRUE(board->visible());

  // The container itself counts, and registering it keeps nothing alive.
  auto poster = sprite("posterLanguageEnglish", false);
  // Only a weak pointer is kept from the returned value, which leaves poster as the test's one
  // owner.
  std::weak_ptr<runtime::Sprite> held = language.makeTranslatableSprite(poster);
  EXPECT_FALSE(poster->visible());
  language.setActiveLanguage("English");
  EXPECT_TRUE(poster->visible());
  EXPECT_FALSE(russian->visible());
  // If the language held its sprites strongly, the weak pointer would still be alive here.
  poster.reset();
  EXPECT_TRUE(held.expired());
  // Switching once more with the poster gone shows that an expired entry is passed over and the
  // living board is still served.
  language.setActiveLanguage("Russian");
  EXPECT_TRUE(russian->visible());
}

// The order is reversed here: the board is registered first, and activating the first language has
// to catch up with it.
TEST(Language, TranslatableObjectsWaitForALanguage) {
  Language language;
  auto board = sprite("board", true);
  auto english = sprite("signLanguageEnglish", false, board);
  language.makeTranslatableSprite(board);
  EXPECT_FALSE(english->visible()) << "no language is active";
  language.setActiveLanguage("English");
  EXPECT_TRUE(english->visible());
}

// The first preferred language decides when there is one, and the single value only when the list
// is empty: pt-BR wins over en. The code is the part before the hyphen or underscore, in lower
// case, so EN-us gives en. A code without a name, such as nl, is still returned.
TEST(Language, LanguageCodes) {
  struct Case {
    std::vector<std::string> preferred;
    const char* single;
    const char* code;
    const char* name;  // "" when the code has no name
  };
  const std::vector<Case> cases{
      {{"pt-BR"}, "en", "pt", "Portuguese"},
      {{"zh-Hans", "en"}, "", "zh", "Chinese"},
      {{"EN-us"}, "", "en", "English"},
      {{}, "ja_JP.UTF-8", "ja", "Japanese"},
      {{}, "nl", "nl", ""},
      {{}, "", "", ""},
  };
  for (const Case& c : cases) {
    const std::string code = Language::languageCode(c.preferred, c.single);
    EXPECT_EQ(code, c.code);
    const auto named = Language::names().find(code);
    EXPECT_EQ(named == Language::names().end() ? "" : named->second, c.name);
  }
  EXPECT_EQ(Language::names().size(), 10u);
}

// A file that can be read counts as loaded however bad its content is, and what can't be
// understood is simply not in the table.
TEST(Language, BrokenFilesLoadSafely) {
  quorvel::testing::TempDirectory data;
  struct Case {
    const char* name;
    std::string bytes;
    std::string key;
    std::string text;
  };
  // Texts with zero bytes are given with their length, 16 and 12, because a plain literal would
  // end at the first zero. The Zur literal is split after \xFC since the c that follows is a hex
  // digit and would join the escape. That invalid byte is read as the replacement character
  // U+FFFD.
  const std::vector<Case> cases{
      {"Empty", "", "mBack", "[ERROR] Line does not exist in language: mBack"},
      {"Truncated", "mBack: \"Bac", "mBack", "Ba"},
      {"NoNewlineAtAll", "mBack", "mBack", "[ERROR] Line does not exist in language: mBack"},
      {"Binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "mBack",
       "[ERROR] Line does not exist in language: mBack"},
      {"NulInValue", std::string("mBack: \"B\0k\"", 12), "mBack", std::string("B\0k", 3)},
      {"NotUtf8", "mBack: \"Zur\xFC" "ck\"", "mBack", "Zur\xEF\xBF\xBD" "ck"},
  };
  for (const Case& c : cases) {
    const std::string path = data.write(std::string(c.name) + ".yaml", c.bytes);
    Language language;
    // The capture here only keeps the test's output quiet. What may be traced isn't checked.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(language.loadLanguage(c.name, path));
    testing::internal::GetCapturedStderr();
    language.setActiveLanguage(c.name);
    EXPECT_EQ(language.getText(c.key), c.text) << c.name;
  }
}

TEST(Language, UnreadableFilesAreTracedAndLoadNothing) {
  quorvel::testing::TempDirectory data;
  // A directory with a file's name exists but can't be read as one, so it must end like the
  // missing file.
  std::filesystem::create_directories(data.path() + "/Text/Folder.yaml");
  Language language;
  for (const std::string& path : {data.path() + "/Text/Missing.yaml", data.path() + "/Text/Folder.yaml"}) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(language.loadLanguage("X", path));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Language: can't read " + path + "\n");
  }
  language.setActiveLanguage("X");
  // A failed load must not leave an empty table behind: the message is the one for a language
  // without a dictionary, not for a missing line.
  EXPECT_EQ(language.getText("mBack"), "[Error] Language dictionary not defined.");
}

// The code is turned into a name, and the name into Text/name.yaml below the data directory. When
// either step fails, English is loaded instead, and the return value tells which language became
// active.
TEST(Language, StartLanguageFallsBackToEnglish) {
  quorvel::testing::TempDirectory data;
  data.write("Text/English.yaml", "fontSize: 19\nmBack: \"Back\"");
  data.write("Text/Japanese.yaml", "fontSize: 20\nmBack: \"\xE6\x88\xBB\xE3\x82\x8B\"");
  struct Case {
    const char* code;
    const char* active;
  };
  // French has a name but no shipped file; Dutch has no name at all.
  for (const Case& c : {Case{"ja", "Japanese"}, Case{"fr", "English"}, Case{"nl", "English"}, Case{"", "English"}}) {
    Language language;
    testing::internal::CaptureStderr();
    EXPECT_EQ(language.loadStartLanguage(c.code, data.path()), c.active) << c.code;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(language.activeLanguage(), c.active);
  }

  // Here even the fallback is missing. The result is then empty, and no language is made active,
  // as the last lookup shows.
  quorvel::testing::TempDirectory empty;
  Language language;
  testing::internal::CaptureStderr();
  EXPECT_EQ(language.loadStartLanguage("fr", empty.path()), std::nullopt);
  const std::string trace = testing::internal::GetCapturedStderr();
  EXPECT_NE(trace.find("no language file could be read"), std::string::npos) << trace;
  EXPECT_EQ(language.getText("mBack"), "[ERROR] Language not set.");
}
