/*
 * Checks how sound messages are matched to clips, first with one-pattern tables and then with the
 * game's own tables. A table takes its patterns and clips while it is constructed; match() then
 * returns the clip list of the first fitting pattern, or null, and pick() chooses one clip from
 * that list by a draw. The clip registrar is shared by all tables, so the test that sets it also
 * resets it.
 */
#include "quorvel/export/ExporterSupportSound.h"

#include <gtest/gtest.h>

#include "quorvel/sounds/SoundsCommon.h"
#include "quorvel/sounds/SoundsMenu.h"
#include "quorvel/sounds/SoundsMusic.h"

using quorvel::export_::ExporterSupportSound;

namespace {

// A table of one pattern, to try the matcher alone.
class OnePattern : public ExporterSupportSound {
 public:
  // The table holds nothing else, so a non-null result from match() can only mean that this
  // pattern fitted.
  explicit OnePattern(std::string_view pattern) { defineSounds(pattern, {"clip"}); }
};

}  // namespace

// Patterns and messages are compared between dots, and the number of parts has to agree:
// "Inventory.swap.$.$" takes "Inventory.swap.a.b" but neither one part fewer nor one more.
TEST(SoundPatterns, MatchPartByPart) {
  struct Case {
    const char* pattern;
    const char* message;
    bool matches;
  };
  // "$" may stand for no characters at all, but the text on both sides of it must fit, so "a$c"
  // takes "ac" and refuses "a". Braces list whole alternatives, so "{diamond|ruby}" refuses
  // "diamond1". "!" turns round the rest of its part and still needs some text there: "!b$" takes
  // "c" and refuses "bc", and a bare "!" refuses an empty message.
  const std::vector<Case> cases{
      {"$", "anything", true},
      {"$", "", true},
      {"a.$", "a.", true},
      {"window_slice$", "window_slice0", true},
      {"window_slice$", "window_slice12", true},
      {"window_slice$", "window_slice", true},
      {"window_slice$", "window", false},
      {"button$", "button10", true},
      {"$Open", "safeOpen", true},
      {"$Open", "safeOpened", false},
      {"a$c", "abc", true},
      {"a$c", "ac", true},
      {"a$c", "a", false},
      {"a$b$", "aXb$", true},   // only the first "$" is a wildcard
      {"a$b$", "aXb", false},
      {"Room4Door.doorClosed.used.!key", "Room4Door.doorClosed.used.emptyHanded", true},
      {"Room4Door.doorClosed.used.!key", "Room4Door.doorClosed.used.key", false},
      {"Room4Door.doorClosed.used.!key", "Room4Door.doorClosed.used.emptyHanded.x", false},
      {"$.{diamond|ruby}.hide", "Room1Bookcase.diamond.hide", true},
      {"$.{diamond|ruby}.hide", "Room9Box.ruby.hide", true},
      {"$.{diamond|ruby}.hide", "Room1Bookcase.diamond.show", false},
      {"$.{diamond|ruby}.hide", "Room5Right.diamond1.hide", false},
      {"Inventory.swap.$.$", "Inventory.swap.a.b", true},
      {"Inventory.swap.$.$", "Inventory.swap.a", false},
      {"Inventory.swap.$.$", "Inventory.swap.a.b.c", false},
      {"Inventory.add.$", "inventory.add.key", false},  // case-sensitive
      {"Combination.next", "Combination.next", true},
      {"Combination.next", "Combination.nex", false},
      {"Combination.next", "Combination.next.", false},
      {"!", "x", true},
      {"!", "", false},
      {"a.!b$", "a.c", true},
      {"a.!b$", "a.bc", false},
      {"null.#marker.show", "null.#marker.show", true},
  };
  // Builds a new table for each case, so an earlier pattern cannot answer for a later one.
  for (const Case& c : cases)
    EXPECT_EQ(OnePattern(c.pattern).match(c.message) != nullptr, c.matches) << c.pattern << " ~ " << c.message;
}

TEST(SoundTables, CommonTableInDefinitionOrder) {
  const quorvel::sounds::SoundsCommon common;
  struct Case {
    const char* message;
    std::vector<std::string> clips;
  };
  const std::vector<Case> cases{
      {"Inventory.add.key", {"Common_PickUpItem", "Common_PickUpItem2"}},
      {"Inventory.select.key", {"Common_ItemSelect"}},
      {"Inventory.deselect.key", {"Common_ItemSelect"}},
      {"Inventory.swap.key.gun", {"Common_ItemSelect"}},
      {"Room1Bookcase.diamond.hide", {"Common_DiamondPickup"}},
      {"Room5Right.diamond1.hide", {"Common_DiamondPickup"}},
      {"Room5Left.diamond2.hide", {"Common_DiamondPickup"}},
      {"room.exit.roomFinished", {"Common_LevelComplete"}},
  };
  for (const Case& c : cases) {
    const auto* clips = common.match(c.message);
    // Stops the test on a null result, because the next line dereferences it.
    ASSERT_NE(clips, nullptr) << c.message;
    EXPECT_EQ(*clips, c.clips) << c.message;
  }
  EXPECT_EQ(common.match("Room1Bookcase.diamond.show"), nullptr);
  // Only "diamond", "diamond1" and "diamond2" have a pickup sound; the number is not a wildcard.
  EXPECT_EQ(common.match("Room1Bookcase.diamond3.hide"), nullptr);
}

TEST(SoundTables, FirstDefinedPatternWins) {
  class Overlapping : public ExporterSupportSound {
   public:
    Overlapping() {
      defineSounds("a.$", {"first"});
      // Fits "a.b" exactly but is defined later, so it never gets its turn: order decides, not how
      // precise a pattern is. Specific patterns therefore belong before general ones.
      defineSounds("a.b", {"second"});
    }
  } table;
  EXPECT_EQ(*table.match("a.b"), std::vector<std::string>{"first"});
}

TEST(SoundTables, PickChoosesOneClipByTheDraw) {
  const quorvel::sounds::SoundsCommon common;
  EXPECT_EQ(common.pick("Inventory.add.key", [] { return 0.0; }), "Common_PickUpItem");
  // With two clips a draw of 0.5 falls on the second. A draw of 1.0 would scale to index 2, past
  // the end, and must still give the last clip.
  EXPECT_EQ(common.pick("Inventory.add.key", [] { return 0.5; }), "Common_PickUpItem2");
  EXPECT_EQ(common.pick("Inventory.add.key", [] { return 1.0; }), "Common_PickUpItem2");
  // A message without a pattern gives an empty result and not an empty clip name.
  EXPECT_EQ(common.pick("Nothing.here", [] { return 0.0; }), std::nullopt);
}

TEST(SoundTables, TablesRegisterTheirClips) {
  std::vector<std::string> registered;
  // Has to be set before the tables below are built, since they report their clips during
  // construction.
  ExporterSupportSound::setClipRegistrar([&](const std::string& id) { registered.push_back(id); });
  const quorvel::sounds::SoundsCommon common;
  const quorvel::sounds::SoundsMenu menu;
  const quorvel::sounds::SoundsMusic music;
  // The registrar refers to the local list, so leaving it set would let a table built after this
  // test write to a vector that is gone.
  ExporterSupportSound::setClipRegistrar({});
  // Clips arrive in the order the tables are built. Common_ItemSelect is listed once although
  // select, deselect and swap all play it.
  EXPECT_EQ(registered, (std::vector<std::string>{"Common_ItemSelect", "Common_DiamondPickup", "Common_PickUpItem",
                                                  "Common_PickUpItem2", "Common_LevelComplete", "Menu_VaultOpen",
                                                  "Menu_ButtonClick", "Music_Background"}));
  EXPECT_EQ(*menu.match("VaultOpen"), std::vector<std::string>{"Menu_VaultOpen"});
  EXPECT_EQ(*menu.match("Button.Click"), std::vector<std::string>{"Menu_ButtonClick"});
  EXPECT_EQ(menu.match("Button.click"), nullptr);
  EXPECT_EQ(*music.match("Music.Background"), std::vector<std::string>{"Music_Background"});
}
