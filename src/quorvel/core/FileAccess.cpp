/*
 * Supplies the session's replaceable file operations, with a default pair backed by the standard
 * library and the runtime.
 */
#include "quorvel/core/FileAccess.h"

#include <filesystem>
#include <system_error>

#include "quorvel/core/Session.h"
#include "runtime/Files.h"

namespace quorvel::core {

namespace {

// The session's file operations.
struct SharedAccess {
  FileAccess access = FileAccess::standard();
};

}  // namespace

FileAccess& FileAccess::shared() { return Session::get<SharedAccess>().access; }

FileAccess FileAccess::standard() {
  return {
      [](const std::string& path) {
        // The error_code overload reports a failed check as false instead of throwing.
        std::error_code error;
        return std::filesystem::exists(path, error);
      },
      [](const std::string& path) -> std::optional<std::string> {
        auto bytes = runtime::Files::readBytes(path);
        // A failed read becomes an empty optional, which callers can tell from an empty file.
        if (!bytes) return std::nullopt;
        return std::string(bytes.value().begin(), bytes.value().end());
      },
  };
}

}  // namespace quorvel::core
