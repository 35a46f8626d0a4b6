/*
 * Loads a file into a string in binary mode, so line endings stay unchanged; a failed open yields
 * none.
 */
#include "WholeFile.h"

#include <fstream>
#include <sstream>

namespace common {

std::optional<std::string> readWholeFile(const std::string& path, std::ostream& err) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err << path << ": can't read the file\n";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace common
