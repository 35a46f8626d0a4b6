/*
 * Answers the program's questions to the desktop through environment variables, SDL and a spawned
 * helper program. Language queries form a chain: the environment is read first, SDL's locales are
 * asked only when it settles nothing, and the two-letter code is cut from the first result. A link
 * has to pass the address check before it reaches the replaceable function object that starts
 * programs. A refused or failed link and a failed clipboard write are traced rather than thrown.
 */
#include "runtime/System.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <thread>

#include "runtime/Trace.h"

extern char** environ;

namespace runtime {

namespace {

// "en_US.UTF-8@euro" to "en-US"; empty for "C", "POSIX" and the like.
std::string localeToCode(std::string_view locale) {
  // Without a suffix find_first_of gives npos, and substr then keeps the whole name.
  locale = locale.substr(0, locale.find_first_of(".@"));
  // "C" fails the length test, but "POSIX" starts with two letters and needs a test of its own.
  // The casts matter because isalpha is undefined for negative char values.
  if (locale.size() < 2 || !std::isalpha(static_cast<unsigned char>(locale[0])) ||
      !std::isalpha(static_cast<unsigned char>(locale[1])) || locale == "POSIX")
    return {};
  std::string code(locale);
  std::replace(code.begin(), code.end(), '_', '-');
  return code;
}

// argv must hold at least the program's name, since args[0] is what gets looked up. The pointers
// refer to argv's own strings, which outlive the spawn call, and the list must end in a null
// pointer.
bool spawnDetached(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // Reap the child whenever it ends, without holding up the program.
  std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
  return true;
}

System::Spawner& spawner() {
  // Returned by reference, so setSpawner can assign to the same object that openLink calls.
  static System::Spawner current = spawnDetached;
  return current;
}

bool isWebAddress(std::string_view url) {
  auto scheme = url.substr(0, url.find(':'));
  std::string lower(scheme);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (lower != "http" && lower != "https") return false;
  auto rest = url.substr(scheme.size());
  if (!rest.starts_with("://") || rest.size() == 3) return false;
  // Spaces and control characters are refused anywhere in the address; bytes of 0x80 and above
  // pass.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace

std::vector<std::string> System::preferredLanguages() {
  std::vector<std::string> codes;
  if (const char* list = std::getenv("LANGUAGE")) {
    std::string_view rest(list);
    while (!rest.empty()) {
      auto end = rest.find(':');
      // "de_DE:C:en" gives "de-DE" and "en": an entry without a usable code is skipped, not taken
      // as the end of the list.
      if (auto code = localeToCode(rest.substr(0, end)); !code.empty()) codes.push_back(code);
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
  }
  if (!codes.empty()) return codes;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set. With LC_ALL=C the empty list is returned
    // without asking SDL, and languageCode then answers "en".
    if (!value || !*value) continue;
    // The first variable set decides, even when it says "C".
    if (auto code = localeToCode(value); !code.empty()) codes.push_back(code);
    return codes;
  }
  for (const Locale& locale : systemLocales())
    codes.push_back(locale.language + (locale.country.empty() ? "" : "-" + locale.country));
  return codes;
}

std::vector<System::Locale> System::systemLocales() {
  std::vector<Locale> found;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL marks the end of the array with an entry whose language is null. The strings are copied
    // here because the array is freed below.
    for (SDL_Locale* locale = locales; locale->language; ++locale)
      found.push_back({locale->language, locale->country ? locale->country : ""});
    SDL_free(locales);
  }
  return found;
}

std::string System::languageCode() {
  auto codes = preferredLanguages();
  if (codes.empty()) return "en";
  std::string code = codes.front().substr(0, 2);
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return code;
}

bool System::openLink(std::string_view url) {
  if (!isWebAddress(url)) {
    trace("openLink: refused \"" + std::string(url) + "\": only http and https addresses open");
    return false;
  }
  if (!spawner()({"xdg-open", std::string(url)})) {
    trace("openLink: can't start xdg-open for " + std::string(url));
    return false;
  }
  return true;
}

// An empty function object would throw when called, so it is swapped for spawnDetached.
void System::setSpawner(Spawner replacement) { spawner() = replacement ? std::move(replacement) : spawnDetached; }

std::string System::clipboardText() {
  if (!SDL_HasClipboardText()) return {};
  // SDL hands over ownership of the string, and the unique_ptr frees it on return.
  std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? std::string(text.get()) : std::string();
}

void System::setClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) trace(std::string("clipboard: ") + SDL_GetError());
}

}  // namespace runtime
