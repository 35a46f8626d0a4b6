/*
 * Checks opening links, reading the preferred language and using the clipboard, each against
 * process-wide state that the test sets up and puts back. Links go to a replaceable spawner, so no
 * browser starts; languages come from environment variables; the clipboard goes through SDL.
 */
#include "runtime/System.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

using runtime::System;

TEST(System, OpenLinkStartsTheBrowserOnlyForWebAddresses) {
  std::vector<std::vector<std::string>> started;
  // The lambda refers to the local list, so it has to be replaced before the test returns, as the
  // two later calls do.
  System::setSpawner([&](const std::vector<std::string>& argv) {
    started.push_back(argv);
    return true;
  });
  struct Case {
    std::string url;
    bool opens;
  } cases[] = {
      {"http://x", true},
      {"https://example.org/a?b=c&d='e'", true},
      {"HTTPS://example.org", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:a@b.c", false},
      {"http:", false},
      {"http://", false},
      {"http:x", false},
      {"httpx://a", false},
      {"-http://a", false},
      {"http://a b", false},
      {"http://a\n--help", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    started.clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(System::openLink(c.url), c.opens);
    std::string traced = testing::internal::GetCapturedStderr();
    if (c.opens) {
      ASSERT_EQ(started.size(), 1u);
      // The address is one argument, character for character: quotes, ampersands and an upper-case
      // scheme arrive unchanged.
      EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", c.url}));
      EXPECT_EQ(traced, "");
    } else {
      EXPECT_TRUE(started.empty());
      EXPECT_NE(traced.find("openLink: refused"), std::string::npos);
    }
  }
  System::setSpawner([](const std::vector<std::string>&) { return false; });
  testing::internal::CaptureStderr();
  EXPECT_FALSE(System::openLink("http://x"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("can't start"), std::string::npos);
  System::setSpawner({});
}

TEST(System, LanguageComesFromTheFirstLocaleVariableSet) {
  const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  // An optional keeps "not set" apart from "set to nothing", so both can be restored as they were.
  std::map<std::string, std::optional<std::string>> saved;
  for (const char* name : names)
    saved[name] = getenv(name) ? std::optional<std::string>(getenv(name)) : std::nullopt;

  struct Case {
    // The fields stand in the order of the names above, because the loop pairs them by index.
    const char *language, *all, *messages, *lang;
    std::vector<std::string> codes;
    const char* code;
  } cases[] = {
      {"pt_BR:en", "de_DE.UTF-8", nullptr, nullptr, {"pt-BR", "en"}, "pt"},
      {"C:ja", nullptr, nullptr, nullptr, {"ja"}, "ja"},
      {nullptr, "ru_RU.UTF-8", "de_DE", "fr_FR", {"ru-RU"}, "ru"},
      {"", "", "zh_CN.GB2312", "fr_FR", {"zh-CN"}, "zh"},
      {nullptr, nullptr, nullptr, "HR_hr.UTF-8@euro", {"HR-hr"}, "hr"},
      {nullptr, "C.UTF-8", nullptr, "de_DE", {}, "en"},
      {nullptr, nullptr, nullptr, "POSIX", {}, "en"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const char* values[] = {c.language, c.all, c.messages, c.lang};
    // An empty string is set as such and not removed: the fourth case expects empty variables to
    // be passed over like missing ones.
    for (int i = 0; i < 4; ++i) values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
    // Encoding and modifier are dropped and the underscore becomes a dash, so "HR_hr.UTF-8@euro"
    // gives "HR-hr". "C" and "POSIX" name no language, yet LC_ALL set to "C.UTF-8" still hides
    // LANG.
    EXPECT_EQ(System::preferredLanguages(), c.codes);
    // The short code is the first language's part before the dash in lower case, or "en" when the
    // list is empty.
    EXPECT_EQ(System::languageCode(), c.code);
  }
  for (const auto& [name, value] : saved) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

TEST(System, ClipboardKeepsPlainText) {
  // SDL's clipboard belongs to its video part, which has to be running first.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  System::setClipboardText("Room 3: 4 1 7 ключ");
  EXPECT_EQ(System::clipboardText(), "Room 3: 4 1 7 ключ");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
