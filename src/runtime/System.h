#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// What the program asks of the system around it: languages, links, the
// clipboard and the kind of build.
class System {
 public:
  // Starts a program with these arguments (argv[0] is looked up in PATH);
  // true when it started.
  using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

  // One of the system's locales: a language code ("en") and a country
  // code ("US"), which may be empty.
  struct Locale {
    std::string language;
    std::string country;
  };
  // The locales the system (SDL) reports as preferred, most wanted first.
  static std::vector<Locale> systemLocales();
  // The user's languages, most wanted first, as codes like "en-US" or
  // "zh-Hans": from LANGUAGE, else LC_ALL, LC_MESSAGES or LANG, else the
  // system's locales.
  static std::vector<std::string> preferredLanguages();
  // The first preferred language as two lower-case letters ("en" if none).
  static std::string languageCode();

  // Opens an http or https address in the user's browser (xdg-open, started
  // without a shell, the address as one argument). Anything else is refused
  // with a trace. True when the browser was started.
  static bool openLink(std::string_view url);
  // Replaces the way openLink starts programs (tests); empty restores it.
  static void setSpawner(Spawner spawner);

  // The clipboard's plain text; empty where there is none.
  static std::string clipboardText();
  static void setClipboardText(const std::string& text);

  static constexpr bool isDebugBuild() {
#ifdef DRELMOOR_DEBUG
    return true;
#else
    return false;
#endif
  }
};

}  // namespace runtime
