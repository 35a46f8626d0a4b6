#pragma once
#include <string_view>

namespace runtime {

// The one trace sink of the program: standard error, one line per call.
void trace(std::string_view line);

}  // namespace runtime
