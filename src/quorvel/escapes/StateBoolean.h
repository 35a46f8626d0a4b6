#pragma once

#include "quorvel/export/IFlippable.h"

namespace quorvel::escapes {

// An invisible on/off flag that room scripts use as a gate in predicates.
// Changing it has no message, no animation and no other effect.
class StateBoolean : public export_::IFlippable {
 public:
  explicit StateBoolean(bool initial = false) : enabled_(initial) {}

  bool enabled() const override { return enabled_; }
  void setEnabled(bool value) override { enabled_ = value; }

 private:
  bool enabled_;
};

}  // namespace quorvel::escapes
