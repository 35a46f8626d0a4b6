/*
 * Fills the session's settings from simple YAML files. Each file is read, decoded and split into
 * key and text pairs; the key finds a member pointer in the table, and a visitor converts the text
 * to that member's type. Files are applied one after another onto the same object, so a later
 * value replaces an earlier one and untouched keys keep what they had.
 */
#include "quorvel/core/Configuration.h"

#include <cmath>
#include <cstdlib>

#include "quorvel/core/FileAccess.h"
#include "quorvel/core/Platform.h"
#include "quorvel/core/Session.h"
#include "quorvel/language/Language.h"
#include "quorvel/util/Utf8.h"
#include "runtime/Trace.h"

namespace quorvel::core {

namespace {

using Value = std::variant<bool, std::string>;

// A number text as a 32-bit integer: truncated toward zero and wrapped modulo
// 2^32; a text that is no number gives 0.
int32_t toInt32(const std::string& text) {
  if (text.empty()) return 0;
  const char* begin = text.c_str();
  char* end = nullptr;
  const double number = std::strtod(begin, &end);
  // The whole text must be a number: "12px" stops early and gives 0, as do infinities and NaN.
  if (end != begin + text.size() || !std::isfinite(number)) return 0;
  double wrapped = std::fmod(std::trunc(number), 4294967296.0);
  // A negative double has to be moved into the unsigned range before the cast, which would
  // otherwise be undefined. "-1.9" truncates to -1, becomes 4294967295 and ends as -1 again;
  // "4294967297" wraps to 1.
  if (wrapped < 0) wrapped += 4294967296.0;
  return static_cast<int32_t>(static_cast<uint32_t>(wrapped));
}

// Visitor with one overload per field type, so a new type in Field needs its own overload here to
// compile.
struct Store {
  Configuration& configuration;
  const Value& value;
  void operator()(int32_t Configuration::*field) const {
    int32_t& target = configuration.*field;
    // The words true and false also work for a number field, as 1 and 0.
    if (const bool* flag = std::get_if<bool>(&value)) target = *flag ? 1 : 0;
    else target = toInt32(std::get<std::string>(value));
  }
  void operator()(bool Configuration::*field) const {
    bool& target = configuration.*field;
    // Any text other than the two flag words switches the field on unless it is empty, so "0"
    // counts as on.
    if (const bool* flag = std::get_if<bool>(&value)) target = *flag;
    else target = !std::get<std::string>(value).empty();
  }
  void operator()(std::string Configuration::*field) const {
    std::string& target = configuration.*field;
    if (const bool* flag = std::get_if<bool>(&value)) target = *flag ? "true" : "false";
    else target = std::get<std::string>(value);
  }
};

}  // namespace

Configuration& Configuration::get() { return Session::get<Configuration>(); }

// Built on the first call and then shared. A new field can be set from a file only once it has a
// row here; otherwise its key is traced as unknown.
const std::map<std::string, Configuration::Field, std::less<>>& Configuration::fields() {
  static const std::map<std::string, Field, std::less<>> table{
      {"sceneWidth", &Configuration::sceneWidth},
      {"sceneHeight", &Configuration::sceneHeight},
      {"gameWidth", &Configuration::gameWidth},
      {"gameHeight", &Configuration::gameHeight},
      {"contentWidth", &Configuration::contentWidth},
      {"contentHeight", &Configuration::contentHeight},
      {"screenWidth", &Configuration::screenWidth},
      {"screenHeight", &Configuration::screenHeight},
      {"itemWidth", &Configuration::itemWidth},
      {"itemHeight", &Configuration::itemHeight},
      {"levelDisplayHeight", &Configuration::levelDisplayHeight},
      {"actorWidth", &Configuration::actorWidth},
      {"itemStartOffset", &Configuration::itemStartOffset},
      {"debugShowLoadMessages", &Configuration::debugShowLoadMessages},
      {"debugSkinWatcher", &Configuration::debugSkinWatcher},
      {"debugMenuControls", &Configuration::debugMenuControls},
      {"debugSoundMessages", &Configuration::debugSoundMessages},
      {"debugShowSoundList", &Configuration::debugShowSoundList},
      {"debugSoundListEnabled", &Configuration::debugSoundListEnabled},
      {"musicGroup", &Configuration::musicGroup},
      {"soundGroup", &Configuration::soundGroup},
      {"expensiveAnimation", &Configuration::expensiveAnimation},
      {"lowCostAnimation", &Configuration::lowCostAnimation},
      {"reserveAdArea", &Configuration::reserveAdArea},
      {"contentWidthNoInventory", &Configuration::contentWidthNoInventory},
      {"levelDisplayWidth", &Configuration::levelDisplayWidth},
      {"actorHeight", &Configuration::actorHeight},
  };
  return table;
}

// The order gives the user the last word: if the project file sets itemWidth to 120 and the home
// file sets 90, the result is 90.
void Configuration::init(const std::string& dataDirectory, const std::string& homeDirectory) {
  applyFile(dataDirectory + "/Configuration.yaml");
  applyFile(homeDirectory + "/.quor_escape_rc");
}

void Configuration::init() { init(Platform::virtualApplicationDirectory(), homeDirectory()); }

void Configuration::applyFile(const std::string& path) {
  const FileAccess& files = FileAccess::shared();
  if (!files.exists(path)) return;
  const std::optional<std::string> bytes = files.read(path);
  if (!bytes) {
    runtime::trace("Configuration: can't read " + path + ", skipped");
    return;
  }
  // Broken text is only reported here; the file is still decoded and applied.
  if (!util::Utf8::isValid(*bytes)) runtime::trace("Configuration: " + path + " is not valid UTF-8; broken bytes replaced");
  apply(util::Utf8::decode(*bytes));
}

void Configuration::apply(std::string_view fileText) {
  for (const auto& [key, text] : language::Language::parseSimpleYAML(fileText)) {
    const auto field = fields().find(key);
    if (field == fields().end()) {
      runtime::trace(key + " : Not found in the Configuration class!");
      // An unknown key costs only its own entry; the remaining keys are still applied.
      continue;
    }
    // Only the exact lowercase words become flags; "True" stays a text.
    const Value value = text == "true" ? Value(true) : text == "false" ? Value(false) : Value(text);
    std::visit(Store{get(), value}, field->second);
  }
}

// An empty HOME counts as unset, which keeps the user file's path from starting at the root
// directory.
std::string Configuration::homeDirectory() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : ".";
}

}  // namespace quorvel::core
