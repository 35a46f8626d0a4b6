/*
 * Turns language files into one table of lines per language name and answers lookups from the
 * table of the active language. A file's text is parsed into keys and values, and each key is
 * expanded into all its brace combinations before it is stored, so a lookup is a plain search for
 * the finished key. Switching the language also switches the visibility of registered display
 * objects by their names. Text lookups give an error line until a language is active and its table
 * has been added.
 */
#include "quorvel/language/Language.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "quorvel/core/FileAccess.h"
#include "quorvel/core/Session.h"
#include "quorvel/util/Utf8.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/System.h"
#include "runtime/Trace.h"

namespace quorvel::language {

namespace {

// Tab, line feed, vertical tab, form feed, carriage return and blank only.
bool isTrimmed(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view trim(std::string_view s) {
  while (!s.empty() && isTrimmed(s.front())) s.remove_prefix(1);
  while (!s.empty() && isTrimmed(s.back())) s.remove_suffix(1);
  return s;
}

// Sets the visibility of every object at or under `object` whose name holds
// `marker`.
void setVisibleWhereNamed(runtime::DisplayObject& object, const std::string& marker, bool visible) {
  if (object.name().find(marker) != std::string::npos) object.setVisible(visible);
  if (!object.isContainer()) return;
  for (const auto& child : static_cast<runtime::DisplayObjectContainer&>(object).children())
    setVisibleWhereNamed(*child, marker, visible);
}

// Keeps empty parts and gives at least one: "a||b" gives "a", "" and "b", and an empty text gives
// one empty part. Group sizes are therefore never 0, which the divisions by them rely on.
std::vector<std::string> split(std::string_view s, char separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = s.find(separator, start);
    // For the last part `end` is npos, and substr cuts the huge count down to what is left.
    parts.emplace_back(s.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

// Only the first colon separates, so "time: 12:30" gives the value "12:30". Lines without a colon
// or with an empty key are dropped. A "#" makes a comment only as the first character after
// blanks; further on it belongs to the key or value. Trimming also takes the carriage return of
// Windows line ends.
Language::Table Language::parseSimpleYAML(std::string_view text) {
  Table table;
  for (const std::string& rawLine : split(text, '\n')) {
    const std::string_view line = trim(rawLine);
    if (line.starts_with('#')) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = trim(line.substr(0, colon));
    if (key.empty()) continue;
    std::string_view value = trim(line.substr(colon + 1));
    // A leading quote drops the first and the last character, whatever the
    // last one is; there are no escapes.
    if (value.starts_with('"')) value = value.substr(1, value.size() >= 2 ? value.size() - 2 : 0);
    // A key that comes twice keeps its last value.
    table[std::string(key)] = std::string(value);
  }
  return table;
}

std::vector<std::string> Language::getLineCombinations(std::string_view line) {
  // Pieces between braces; a piece right after "{" is a group of alternatives.
  // Neighbouring groups of one alternative are joined into one: they make no
  // more combinations, only longer ones.
  std::vector<std::vector<std::string>> groups;
  bool inGroup = false;
  std::size_t start = 0;
  const auto endPiece = [&](std::size_t end) {
    // Empty text between groups is skipped, but an empty group counts as one empty alternative, so
    // "a{}b" gives "ab". A group left open runs to the end of the line.
    if (end <= start && !inGroup) return;
    const std::string_view piece = line.substr(start, end - start);
    std::vector<std::string> alternatives = inGroup ? split(piece, '|') : std::vector<std::string>{std::string(piece)};
    if (alternatives.size() == 1 && !groups.empty() && groups.back().size() == 1) groups.back()[0] += alternatives[0];
    else groups.push_back(std::move(alternatives));
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '{' && line[i] != '}') continue;
    endPiece(i);
    inGroup = line[i] == '{';
    start = i + 1;
  }
  endPiece(line.size());
  // Reached for an empty line, or one such as "}" that holds no pieces; the line then stands for
  // itself.
  if (groups.empty()) return {std::string(line)};

  // The count and length of the combinations, known before any is made: each
  // group multiplies the count, so a few dozen groups would not fit in memory.
  std::size_t count = 1, longest = 0;
  for (const auto& group : groups) {
    std::size_t widest = 0;
    for (const std::string& alternative : group) widest = std::max(widest, alternative.size());
    longest += widest;
    // Dividing instead of multiplying avoids overflow. With count 512 and a group of 3, 1024 / 512
    // = 2 is less than 3, so count becomes 1025. From then on the quotient is 0 and every further
    // group keeps it at 1025.
    if (group.size() > MAX_COMBINATIONS / count) count = MAX_COMBINATIONS + 1;
    else count *= group.size();
  }
  // The product is evaluated only for a count within its limit. It is an upper bound, as it takes
  // every combination to be as long as the longest.
  if (count > MAX_COMBINATIONS || count * longest > MAX_COMBINED_LENGTH) {
    constexpr std::size_t shown = 60;
    runtime::trace("Language: the key " + std::string(line.substr(0, shown)) + (line.size() > shown ? "..." : "") +
                   " has too many combinations; left out");
    return {};
  }

  // Combination k takes from each group the alternative of its digit in the
  // mixed radix of the group sizes, the earliest group the fastest.
  std::vector<std::string> result(count);
  // For "{a|b}.{c|d}" the group sizes are 2, 1 and 2. With k = 2 the first digit is 0 (a), the
  // rest 1; the dot leaves the rest at 1; the last digit is 1 (d), which gives "a.d".
  for (std::size_t k = 0; k < count; ++k) {
    std::size_t rest = k;
    for (const auto& group : groups) {
      result[k] += group[rest % group.size()];
      rest /= group.size();
    }
  }
  return result;
}

// "en_US.UTF-8" gives "en". The single code counts only when the list is empty: an empty first
// entry gives an empty code.
std::string Language::languageCode(const std::vector<std::string>& preferred, std::string_view single) {
  std::string code(preferred.empty() ? single : std::string_view(preferred.front()));
  code.resize(std::min<std::size_t>(code.size(), 2));
  // The parameter is unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return code;
}

std::string Language::queryCurrentLanguageCode() {
  std::vector<std::string> preferred;
  for (const runtime::System::Locale& locale : runtime::System::systemLocales()) preferred.push_back(locale.language);
  const char* lang = std::getenv("LANG");
  return languageCode(preferred, lang ? lang : "");
}

const std::map<std::string, std::string>& Language::names() {
  static const std::map<std::string, std::string> table{
      {"en", "English"}, {"hr", "Croatian"}, {"fr", "French"},   {"de", "German"},
      {"pt", "Portuguese"}, {"ru", "Russian"}, {"es", "Spanish"}, {"ja", "Japanese"},
      {"ko", "Korean"},  {"zh", "Chinese"},
  };
  return table;
}

Language& Language::shared() { return core::Session::get<Language>(); }

bool Language::loadLanguage(const std::string& name, const std::string& path) {
  const std::optional<std::string> bytes = core::FileAccess::shared().read(path);
  if (!bytes) {
    runtime::trace("Language: can't read " + path);
    return false;
  }
  // Broken bytes are no failure: the text is repaired and added, and the call still returns true.
  if (!util::Utf8::isValid(*bytes)) runtime::trace("Language: " + path + " is not valid UTF-8; broken bytes replaced");
  addLanguage(name, util::Utf8::decode(*bytes));
  return true;
}

// Replaces the whole table of that name. Keys arrive in sorted order, not in file order, and a
// later one overwrites: with both "a" and "{a|b}" in the file, the group sorts last and sets the
// line "a". A key with too many combinations adds no line.
void Language::addLanguage(const std::string& name, std::string_view text) {
  std::unordered_map<std::string, std::string> lines;
  for (const auto& [key, value] : parseSimpleYAML(text))
    for (std::string& combination : getLineCombinations(key)) lines[std::move(combination)] = value;
  languages_[name] = std::move(lines);
}

std::optional<std::string> Language::loadStartLanguage(const std::string& code, const std::string& dataDirectory) {
  const auto named = names().find(code);
  std::string name = named == names().end() ? "English" : named->second;
  const auto pathOf = [&](const std::string& n) { return dataDirectory + "/Text/" + n + ".yaml"; };
  if (!loadLanguage(name, pathOf(name))) {
    // English is tried a second time only if the first attempt was for another language. When both
    // fail, the active language stays as it was.
    if (name == "English" || !loadLanguage("English", pathOf("English"))) {
      runtime::trace("Language: no language file could be read; texts show as errors");
      return std::nullopt;
    }
    runtime::trace("Language: falling back to English");
    name = "English";
  }
  setActiveLanguage(name);
  return name;
}

void Language::setActiveLanguage(const std::string& name) {
  // Hiding comes before showing, so an object whose name holds both markers ends up visible. The
  // name need not be loaded; without its table, lookups return the dictionary error.
  if (active_) showTranslatables(*active_, false);
  active_ = name;
  showTranslatables(name, true);
}

void Language::addTranslatable(const std::shared_ptr<runtime::DisplayObject>& container) {
  if (!container) return;
  // Dead containers are dropped on each registration and each switch, so the list doesn't grow
  // with screens that are gone.
  std::erase_if(translatables_, [](const auto& held) { return held.expired(); });
  translatables_.push_back(container);
  if (active_) setVisibleWhereNamed(*container, "Language" + *active_, true);
}

void Language::showTranslatables(const std::string& language, bool visible) {
  std::erase_if(translatables_, [](const auto& held) { return held.expired(); });
  for (const auto& held : translatables_)
    if (const auto container = held.lock()) setVisibleWhereNamed(*container, "Language" + language, visible);
}

// Null means either that no language is active or that the active one has no table; getText checks
// active_ first to tell the two apart. The pointer leads into the stored table.
const std::unordered_map<std::string, std::string>* Language::activeLines() const {
  if (!active_) return nullptr;
  const auto found = languages_.find(*active_);
  return found == languages_.end() ? nullptr : &found->second;
}

std::string Language::getText(const std::string& key) const {
  if (!active_) return "[ERROR] Language not set.";
  const auto* lines = activeLines();
  if (!lines) return "[Error] Language dictionary not defined.";
  const auto found = lines->find(key);
  if (found == lines->end()) return "[ERROR] Line does not exist in language: " + key;
  return found->second;
}

bool Language::lineExists(const std::string& key) const {
  const auto* lines = activeLines();
  return lines && lines->contains(key);
}

// Only the pattern is expanded; braces in `line` are compared as plain characters. A pattern
// beyond the limits has no combinations and matches nothing.
bool Language::linesMatch(std::string_view pattern, std::string_view line) {
  const std::vector<std::string> combinations = getLineCombinations(pattern);
  return std::find(combinations.begin(), combinations.end(), line) != combinations.end();
}

int Language::recommendedFontSize() const {
  const auto* lines = activeLines();
  if (!lines) return 20;
  const auto found = lines->find("fontSize");
  if (found == lines->end()) return 20;
  // The integer value of the line: leading digits, 0 for no number.
  const std::string& text = found->second;
  int size = 0;
  // "24px" reads as 24. A value without leading digits, or one too large for an int, leaves the 0
  // set above.
  std::from_chars(text.data(), text.data() + text.size(), size);
  return size;
}

}  // namespace quorvel::language
