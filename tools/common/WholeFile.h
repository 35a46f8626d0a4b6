#pragma once
#include <optional>
#include <ostream>
#include <string>

namespace common {

// The whole of a data file the tools read, as it is on disk; none when it
// can't be read, reported to `err` as "FILE: can't read the file".
std::optional<std::string> readWholeFile(const std::string& path, std::ostream& err);

}  // namespace common
