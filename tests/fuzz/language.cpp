// A language file: the simple YAML reader, its key combinations, UTF-8
// repair and the lookups of the loaded lines.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "quorvel/language/Language.h"
#include "quorvel/util/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using quorvel::language::Language;
  const std::string text = quorvel::util::Utf8::decode(fuzzsupport::text(data, size));
  Language language;
  language.addLanguage("Fuzzed", text);
  language.setActiveLanguage("Fuzzed");
  for (const auto& [key, value] : Language::parseSimpleYAML(text)) {
    language.getText(key);
    Language::linesMatch(key, value);
  }
  language.recommendedFontSize();
  return 0;
}
