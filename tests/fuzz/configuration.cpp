// Configuration.yaml and ~/.quor_escape_rc: the fields they override, read
// through the same file access as the game, starting from the defaults each
// time.
#include <cstdint>

#include "FuzzSupport.h"
#include "quorvel/core/Configuration.h"
#include "quorvel/core/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const quorvel::core::Session input;  // the built-in values, as the program starts with them
  fuzzsupport::writeFile(".quor_escape_rc", data, size);
  // No Configuration.yaml in the data folder, the input as the user's file.
  quorvel::core::Configuration::init((fuzzsupport::scratch() / "Data").string(), fuzzsupport::scratch().string());
  return 0;
}
