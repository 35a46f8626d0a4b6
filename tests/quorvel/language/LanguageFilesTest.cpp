// The shipped language files: each one parses and has exactly the keys of
// the English file.
#include <gtest/gtest.h>

#include <set>

#include "quorvel/core/FileAccess.h"
#include "quorvel/language/Language.h"
#include "quorvel/util/Utf8.h"

using quorvel::language::Language;

namespace {

const std::string kTextDirectory = std::string(DRELMOOR_BUILD_DIR) + "/Data/Text/";

// ADD_FAILURE is used because GoogleTest's fatal checks can't stand in a function that returns a
// value. An unreadable file therefore fails the test but returns an empty map, and the caller goes
// on. The bytes are checked as read, since the loader would replace invalid UTF-8 instead of
// refusing it.
std::map<std::string, std::string> linesOf(const std::string& name) {
  const auto bytes = quorvel::core::FileAccess::standard().read(kTextDirectory + name + ".yaml");
  if (!bytes) {
    ADD_FAILURE() << "can't read " << name;
    return {};
  }
  EXPECT_TRUE(quorvel::util::Utf8::isValid(*bytes)) << name;
  return Language::parseSimpleYAML(*bytes);
}

std::set<std::string> keysOf(const std::map<std::string, std::string>& lines) {
  std::set<std::string> keys;
  for (const auto& [key, text] : lines) keys.insert(key);
  return keys;
}

}  // namespace

TEST(LanguageFiles, EveryShippedLanguageHasTheEnglishKeys) {
  const auto english = linesOf("English");
  // Stops here if English is missing, as the at() calls below would throw on an empty map.
  ASSERT_FALSE(english.empty());
  EXPECT_EQ(english.at("fontSize"), "19");
  for (const char* name : {"Chinese", "Croatian", "Japanese", "Korean", "Portuguese", "Russian"}) {
    const auto lines = linesOf(name);
    // Comparing whole sets catches both a missing key and a surplus one.
    EXPECT_EQ(keysOf(lines), keysOf(english)) << name;
    for (const auto& [key, text] : lines) {
      EXPECT_FALSE(text.empty()) << name << " " << key;
      // These two may be equal to the English text. For the rest, equal text is taken as not
      // translated.
      if (key != "fontSize" && key != "mBonus") {
        EXPECT_NE(text, english.at(key)) << name << " " << key << " untranslated";
      }
    }
  }
  EXPECT_EQ(linesOf("Japanese").at("fontSize"), "20");
}

// Goes through the real loader instead of linesOf, so a key counts only if the game's own lookup
// finds it in the active language.
TEST(LanguageFiles, EnglishHasEveryKeyTheGameLooksUp) {
  Language language;
  ASSERT_TRUE(language.loadLanguage("English", kTextDirectory + "English.yaml"));
  language.setActiveLanguage("English");
  EXPECT_EQ(language.recommendedFontSize(), 19);
  for (const char* key :
       {"mBack", "mBonus", "mDiamondMessage", "mHelpText", "mLater", "mMoreGames", "mMoreGamesMessage",
        "mMoreGamesSubtitle", "mRateNow", "mSecretRoom", "mTake", "mWalkthroughs", "mWatch", "feedbackWatch",
        "feedbackGift", "feedbackBuyMoreLevels"})
    EXPECT_TRUE(language.lineExists(key)) << key;
  // The guide's lines are found as the key itself or as key_1, key_2 ...
  for (const std::string key : {"wIntro", "wGoToShelf", "wShelfBatteries", "wShelfTestOut", "wDiamondNews",
                                "wDiamondCollect", "wProtection", "wSafe", "wDone", "wGetOut"})
    EXPECT_TRUE(language.lineExists(key) || language.lineExists(key + "_1")) << key;
  EXPECT_EQ(language.getText("feedbackWatch"), "Stuck? Watch the video to get some help.");
}
