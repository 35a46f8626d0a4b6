/*
 * Writes by length, as a string_view need not be null-terminated.
 */
#include "runtime/Trace.h"

#include <cstdio>

namespace runtime {

void trace(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

}  // namespace runtime
