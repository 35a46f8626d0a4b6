#pragma once
#include <variant>

#include "runtime/DropShadowFilter.h"
#include "runtime/GlowFilter.h"
#include "runtime/GradientBevelFilter.h"

namespace runtime {

// One filter of an object's filter list, applied in list order.
using BitmapFilter = std::variant<GradientBevelFilter, GlowFilter, DropShadowFilter>;

}  // namespace runtime
