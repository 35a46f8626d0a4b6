#include "quorvel/core/FileAccess.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quorvel::core {

FileAccess& FileAccess::shared() {
  static FileAccess access = standard();
  return access;
}

FileAccess FileAccess::standard() {
  return {
      [](const std::string& path) {
        std::error_code error;
        return std::filesystem::exists(path, error);
      },
      [](const std::string& path) -> std::optional<std::string> {
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) return std::nullopt;
        return bytes;
      },
  };
}

}  // namespace quorvel::core
