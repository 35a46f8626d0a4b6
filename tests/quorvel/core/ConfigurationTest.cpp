#include "quorvel/core/Configuration.h"

#include <gtest/gtest.h>

#include "../support/TempDirectory.h"
#include "quorvel/core/Platform.h"

using quorvel::core::Configuration;

namespace {

// Each test starts on the built-in values of a fresh session.
class ConfigurationTest : public testing::Test {
 protected:
  using Saved = std::variant<int32_t, bool, std::string>;

  static std::string applyTraced(const std::string& text) {
    testing::internal::CaptureStderr();
    Configuration::apply(text);
    return testing::internal::GetCapturedStderr();
  }

  quorvel::testing::TempDirectory data_, home_;
};

}  // namespace

TEST_F(ConfigurationTest, DefaultsWithoutFiles) {
  Configuration::init(data_.path(), home_.path());
  EXPECT_EQ(Configuration::get().sceneWidth, 860);
  EXPECT_EQ(Configuration::get().contentWidthNoInventory, 1136);
  EXPECT_EQ(Configuration::get().levelDisplayWidth, 100);
  EXPECT_EQ(Configuration::get().actorHeight, 252);
  EXPECT_EQ(Configuration::get().screenWidth, -1);
  EXPECT_EQ(Configuration::get().soundGroup, "Sound");
  EXPECT_TRUE(Configuration::get().debugShowLoadMessages);
  EXPECT_EQ(Configuration::fields().size(), 27u);
}

TEST_F(ConfigurationTest, ValuesConvertToTheFieldType) {
  struct Case {
    const char* line;
    const char* key;
    Saved value;
  };
  const std::vector<Case> cases{
      {"sceneWidth: 860.9", "sceneWidth", int32_t{860}},
      {"sceneWidth: -860.9", "sceneWidth", int32_t{-860}},
      {"sceneWidth: wide", "sceneWidth", int32_t{0}},
      {"sceneWidth: 12px", "sceneWidth", int32_t{0}},
      {"sceneWidth:", "sceneWidth", int32_t{0}},
      {"sceneWidth: true", "sceneWidth", int32_t{1}},
      {"sceneWidth: false", "sceneWidth", int32_t{0}},
      {"sceneWidth: 0x10", "sceneWidth", int32_t{16}},
      {"sceneWidth: 4294967297", "sceneWidth", int32_t{1}},   // wraps to 32 bits
      {"sceneWidth: 2147483648", "sceneWidth", int32_t{-2147483648}},
      {"sceneWidth: 1e3", "sceneWidth", int32_t{1000}},
      {"sceneWidth: \"540\"", "sceneWidth", int32_t{540}},
      {"debugSkinWatcher: yes", "debugSkinWatcher", true},
      {"debugSkinWatcher: 0", "debugSkinWatcher", true},       // any non-empty text
      {"debugSkinWatcher:", "debugSkinWatcher", false},
      {"debugShowLoadMessages: false", "debugShowLoadMessages", false},
      {"debugSkinWatcher: \"false\"", "debugSkinWatcher", false},
      {"soundGroup: \"Effects\"", "soundGroup", std::string("Effects")},
      {"soundGroup: true", "soundGroup", std::string("true")},
      {"soundGroup: 12", "soundGroup", std::string("12")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(applyTraced(c.line), "") << c.line;
    const Configuration::Field field = Configuration::fields().at(c.key);
    std::visit([&](auto member) { EXPECT_EQ(Saved(Configuration::get().*member), c.value) << c.line; }, field);
  }
}

TEST_F(ConfigurationTest, UnknownKeysAreTracedAndTheRestStillApplies) {
  EXPECT_EQ(applyTraced("SceneWidth: 100\nitemWidth: 90\nbogus: 1"),
            "SceneWidth : Not found in the Configuration class!\nbogus : Not found in the Configuration class!\n");
  EXPECT_EQ(Configuration::get().sceneWidth, 860);
  EXPECT_EQ(Configuration::get().itemWidth, 90);
}

TEST_F(ConfigurationTest, DerivedFieldsKeepTheirDefaults) {
  data_.write("Configuration.yaml", "itemHeight: 90\ncontentWidth: 2000\n");
  Configuration::init(data_.path(), home_.path());
  EXPECT_EQ(Configuration::get().itemHeight, 90);
  EXPECT_EQ(Configuration::get().actorHeight, 252);
  EXPECT_EQ(Configuration::get().contentWidthNoInventory, 1136);
  data_.write("Configuration.yaml", "actorHeight: 300\n");
  Configuration::init(data_.path(), home_.path());
  EXPECT_EQ(Configuration::get().actorHeight, 300);
}

TEST_F(ConfigurationTest, UserFileWinsOverProjectFile) {
  data_.write("Configuration.yaml", "reserveAdArea: false\nmusicGroup: Tunes\n");
  home_.write(".quor_escape_rc", "# mine\nreserveAdArea: true\n");
  Configuration::init(data_.path(), home_.path());
  EXPECT_TRUE(Configuration::get().reserveAdArea);
  EXPECT_EQ(Configuration::get().musicGroup, "Tunes");
}

TEST_F(ConfigurationTest, BrokenFilesNeverStopStartUp) {
  struct Case {
    const char* name;
    std::string bytes;
    int32_t sceneWidth;
  };
  const std::vector<Case> cases{
      {"empty", "", 860},
      {"truncated", "sceneHeight: 500\nsceneWid", 860},
      {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), 860},
      {"not UTF-8", "sceneWidth: 7\xFF\nmusicGroup: M\xFCsik", 0},
  };
  for (const Case& c : cases) {
    Configuration::get().sceneWidth = 860;
    data_.write("Configuration.yaml", c.bytes);
    testing::internal::CaptureStderr();
    Configuration::init(data_.path(), home_.path());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Configuration::get().sceneWidth, c.sceneWidth) << c.name;
  }
  EXPECT_EQ(Configuration::get().musicGroup, "M\xEF\xBF\xBDsik");
}

TEST_F(ConfigurationTest, UnreadableFileIsTracedAndSkipped) {
  std::filesystem::create_directories(data_.path() + "/Configuration.yaml");  // exists, can't be read
  home_.write(".quor_escape_rc", "sceneWidth: 700");
  testing::internal::CaptureStderr();
  Configuration::init(data_.path(), home_.path());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Configuration: can't read " + data_.path() + "/Configuration.yaml, skipped\n");
  EXPECT_EQ(Configuration::get().sceneWidth, 700);
}

TEST_F(ConfigurationTest, StartUpReadsTheDataDirectoryAndHome) {
  data_.write("Data/Configuration.yaml", "sceneWidth: 800\nsceneHeight: 500");
  home_.write(".quor_escape_rc", "sceneHeight: 480");
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("HOME", home_.path().c_str(), 1);
  quorvel::core::Platform::setApplicationDirectory(data_.path());
  Configuration::init();
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
  else unsetenv("HOME");
  EXPECT_EQ(Configuration::get().sceneWidth, 800);
  EXPECT_EQ(Configuration::get().sceneHeight, 480);
}
