#pragma once
#include <functional>
#include <optional>
#include <string>

namespace quorvel::core {

// The two file operations the shell needs before the game's own file layer is
// up. Both default to plain standard-library access; start-up may install the
// runtime's versions instead.
struct FileAccess {
  std::function<bool(const std::string& path)> exists;
  // The whole file as bytes; none when it can't be read.
  std::function<std::optional<std::string>(const std::string& path)> read;

  static FileAccess& shared();
  static FileAccess standard();
};

}  // namespace quorvel::core
