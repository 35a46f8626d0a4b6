// A packed "QEP0" package file: its size table and the pictures and masks
// it holds.
#include <cstdint>
#include <stdexcept>

#include "FuzzSupport.h"
#include "quorvel/util/packageFormats/QuorEscapePackage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using quorvel::util::packageFormats::QuorEscapePackage;
  const auto file = fuzzsupport::writeFile("package.qep", data, size);
  QuorEscapePackage package([](std::function<void()> done) { done(); });
  try {
    package.load(file.string(), [](bool) {});
  } catch (const std::runtime_error&) {
    return 0;  // "Can't read this file": the documented refusal
  }
  fuzzsupport::settle();
  for (int i = -1; i <= package.size(); ++i) package.createBitmap(std::to_string(i));
  package.dispose();
  return 0;
}
