/*
 * Gives every caller a context whose calls ignore their arguments and answer null, whichever
 * extension id is asked for.
 */
#include "runtime/NativeExtension.h"

namespace runtime {

namespace {

class AbsentExtension final : public NativeExtension {
 public:
  nlohmann::json call(std::string_view, std::optional<std::string>) override { return nullptr; }
};

}  // namespace

std::unique_ptr<NativeExtension> NativeExtension::create(std::string_view, std::string_view) {
  return std::make_unique<AbsentExtension>();
}

}  // namespace runtime
