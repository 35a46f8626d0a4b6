/*
 * Turns a blend mode's name into its value by exact, case-sensitive comparison, so "Add" gives no
 * value.
 */
#include "runtime/BlendMode.h"

namespace runtime {

std::optional<BlendMode> blendModeFromName(std::string_view name) {
  if (name == "normal") return BlendMode::Normal;
  if (name == "add") return BlendMode::Add;
  if (name == "multiply") return BlendMode::Multiply;
  if (name == "layer") return BlendMode::Layer;
  return std::nullopt;
}

}  // namespace runtime
