#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace runtime {
class DisplayObject;
}

namespace quorvel::language {

// The player-visible lines of the game in the active language, and the simple
// YAML reader that language and configuration files share.
class Language {
 public:
  using Table = std::map<std::string, std::string>;

  // "key: value" per line; see the .cpp for the exact rules.
  static Table parseSimpleYAML(std::string_view text);
  // A key or pattern gives at most MAX_COMBINATIONS combinations, of at most
  // MAX_COMBINED_LENGTH characters together.
  static constexpr std::size_t MAX_COMBINATIONS = 1024;
  static constexpr std::size_t MAX_COMBINED_LENGTH = 1 << 20;

  // Every combination of the brace groups of `line`, earliest group fastest:
  // "{a|b}.{c|d}" gives a.c, b.c, a.d, b.d. A line with more combinations
  // than the limits allow gives none, with a trace that names it.
  static std::vector<std::string> getLineCombinations(std::string_view line);
  // The device's language as a two-letter lower-case code ("" if unknown).
  static std::string queryCurrentLanguageCode();
  // The first preferred language, else the single code; lower-cased and cut
  // to two characters.
  static std::string languageCode(const std::vector<std::string>& preferred, std::string_view single);
  // Two-letter code to language name, which is also the file's base name.
  static const std::map<std::string, std::string>& names();

  static Language& shared();

  // Reads the file through FileAccess and adds it; false (traced) when the
  // file can't be read.
  bool loadLanguage(const std::string& name, const std::string& path);
  void addLanguage(const std::string& name, std::string_view text);

  // Start-up choice: the language of `code`, "English" for codes without a
  // name; a file that can't be read falls back to English. Makes the loaded
  // language active and returns its name; none if not even English loads,
  // and then every line reads as the "not set" error.
  std::optional<std::string> loadStartLanguage(const std::string& code, const std::string& dataDirectory);

  const std::optional<std::string>& activeLanguage() const { return active_; }
  // Hides the translatable objects of the old language, then makes `name`
  // active and shows those of the new one.
  void setActiveLanguage(const std::string& name);

  // Registers the container as translatable, held weakly, and shows every
  // object in it at any depth, the container included, whose name holds
  // "Language" directly followed by the active language's name
  // ("LanguageEnglish"). Objects of other languages keep their visibility.
  template <class Container>
  std::shared_ptr<Container> makeTranslatableSprite(std::shared_ptr<Container> container) {
    addTranslatable(container);
    return container;
  }

  // Never fails: missing state or lines give an error line to show instead.
  std::string getText(const std::string& key) const;
  bool lineExists(const std::string& key) const;
  static bool linesMatch(std::string_view pattern, std::string_view line);
  // The "fontSize" line of the active language; 20 without one.
  int recommendedFontSize() const;

 private:
  const std::unordered_map<std::string, std::string>* activeLines() const;
  void addTranslatable(const std::shared_ptr<runtime::DisplayObject>& container);
  // Shows or hides the translatable objects of that language.
  void showTranslatables(const std::string& language, bool visible);

  std::optional<std::string> active_;
  std::vector<std::weak_ptr<runtime::DisplayObject>> translatables_;
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> languages_;
};

}  // namespace quorvel::language
