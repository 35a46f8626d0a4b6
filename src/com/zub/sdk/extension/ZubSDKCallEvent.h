#pragma once
#include <optional>
#include <string>
#include <utility>

#include "runtime/Event.h"

namespace com::zub::sdk::extension {

// Sent by the bridge just before each call into the native SDK, for whoever
// watches the traffic (the script driver prints it).
class ZubSDKCallEvent : public runtime::Event {
 public:
  static constexpr const char* NATIVE_CALL = "nativeCall";

  ZubSDKCallEvent(std::string function, std::optional<std::string> argument)
      : Event(NATIVE_CALL), function(std::move(function)), argument(std::move(argument)) {}

  // "NAME ARG": the function and the text or JSON sent, "-" when none.
  std::string describe() const { return function + " " + argument.value_or("-"); }

  std::string function;
  std::optional<std::string> argument;  // the text or JSON sent, if any
};

}  // namespace com::zub::sdk::extension
