/*
 * Checks which font file a typeface name and style lead to, and how opened fonts are shared. The
 * path from fileFor goes to the shared Fonts object, which returns one pointer per file and size.
 * The listed fonts must be installed for the tests to pass.
 */
#include "runtime/Fonts.h"

#include <gtest/gtest.h>

#include <filesystem>

using runtime::Fonts;

TEST(Fonts, TypefaceNamesMapToInstalledFiles) {
  struct Case {
    const char* typeface;
    bool bold, italic;
    const char* file;
  };
  // The last row shows the fallback: an unknown name gets the plain sans file.
  const Case cases[] = {
      {"Georgia", false, false, "DejaVuSerif.ttf"},
      {"Times New Roman", false, true, "DejaVuSerif-Italic.ttf"},
      {"Arial", false, false, "DejaVuSans.ttf"},
      {"verdana", true, false, "DejaVuSans-Bold.ttf"},
      {"_sans", true, true, "DejaVuSans-BoldOblique.ttf"},
      {"Courier New", false, false, "DejaVuSansMono.ttf"},
      {"楷体", false, false, "wqy-microhei.ttc"},
      {"No Such Face", false, false, "DejaVuSans.ttf"},
  };
  for (const Case& c : cases) {
    std::filesystem::path file = Fonts::fileFor(c.typeface, c.bold, c.italic);
    EXPECT_EQ(file.filename(), c.file) << c.typeface;
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
  }
}

TEST(Fonts, OpensEachFileAndSizeOnceAndSurvivesMissingFiles) {
  Fonts& fonts = Fonts::shared();
  auto* a = fonts.font(Fonts::fileFor("Arial", false, false), 20);
  ASSERT_NE(a, nullptr);
  // Arial and Verdana lead to the same file, so at size 20 they share one font.
  EXPECT_EQ(fonts.font(Fonts::fileFor("Verdana", false, false), 20), a);
  EXPECT_NE(fonts.font(Fonts::fileFor("Arial", false, false), 21), a);
  EXPECT_NE(fonts.fallback(20), nullptr);
  static int run = 0;  // a new missing file each time the test runs
  std::string missing = "/no/such/font" + std::to_string(++run) + ".ttf";
  testing::internal::CaptureStderr();
  EXPECT_EQ(fonts.font(missing, 12), nullptr);
  EXPECT_EQ(fonts.font(missing, 12), nullptr);
  std::string traced = testing::internal::GetCapturedStderr();
  // Two failed requests leave one line: the failure is remembered.
  EXPECT_EQ(std::count(traced.begin(), traced.end(), '\n'), 1) << traced;
}
