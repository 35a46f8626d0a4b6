#pragma once
#include <optional>
#include <string_view>

namespace runtime {

// How an object's pixels combine with what lies below. Layer draws the
// subtree into its own surface first, so its alpha applies to it as a whole.
enum class BlendMode { Normal, Add, Multiply, Layer };

// "normal", "add", "multiply", "layer"; anything else gives no value.
std::optional<BlendMode> blendModeFromName(std::string_view name);

}  // namespace runtime
