#pragma once

namespace quorvel::export_ {

// Anything that can be shown or hidden.
class IFlippable {
 public:
  virtual ~IFlippable() = default;
  virtual bool enabled() const = 0;
  virtual void setEnabled(bool v) = 0;
};

}  // namespace quorvel::export_
