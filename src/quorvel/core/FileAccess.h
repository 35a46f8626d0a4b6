#pragma once
#include <functional>
#include <optional>
#include <string>

namespace quorvel::core {

// The two file operations that the language and configuration readers and the
// platform's path checks use: the runtime's file layer by default, replaceable
// in tests. shared() is the current session's.
struct FileAccess {
  std::function<bool(const std::string& path)> exists;
  // The whole file as bytes; none when it can't be read.
  std::function<std::optional<std::string>(const std::string& path)> read;

  static FileAccess& shared();
  static FileAccess standard();
};

}  // namespace quorvel::core
