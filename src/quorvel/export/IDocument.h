#pragma once
#include <memory>
#include <string>
#include <vector>

namespace quorvel::export_ {

class InteractiveSprite;

// The face of a scene document.
class IDocument {
 public:
  virtual ~IDocument() = default;
  virtual const std::string& name() const = 0;
  // A new list on each call: the objects that stand for the same thing in
  // other scenes of the room under the same name.
  virtual std::vector<std::shared_ptr<InteractiveSprite>> sharedSprites() const = 0;
  // Each frame: the time in seconds and the seconds since the room's first frame.
  virtual void update(double now, double sinceFirstFrame) = 0;
};

}  // namespace quorvel::export_
