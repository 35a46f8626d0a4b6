// Configuration.yaml and ~/.quor_escape_rc: the fields they override, read
// through the same file access as the game, starting from the defaults each
// time.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "FuzzSupport.h"
#include "quorvel/core/Configuration.h"

namespace {

// The built-in values of every field, as the program starts with them.
struct Defaults {
  std::vector<std::pair<quorvel::core::Configuration::Field, std::variant<std::int32_t, bool, std::string>>> values;
  Defaults() {
    for (const auto& entry : quorvel::core::Configuration::fields())
      std::visit([&](auto* f) { values.emplace_back(entry.second, *f); }, entry.second);
  }
  void restore() const {
    for (const auto& entry : values)
      std::visit([&](auto* f) { *f = std::get<std::remove_pointer_t<decltype(f)>>(entry.second); }, entry.first);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Defaults defaults;
  defaults.restore();
  fuzzsupport::writeFile(".quor_escape_rc", data, size);
  // No Configuration.yaml in the data folder, the input as the user's file.
  quorvel::core::Configuration::init((fuzzsupport::scratch() / "Data").string(), fuzzsupport::scratch().string());
  return 0;
}
