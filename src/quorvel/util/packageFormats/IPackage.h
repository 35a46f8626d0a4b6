#pragma once
#include <functional>
#include <memory>
#include <string>

#include "runtime/Bitmap.h"
#include "runtime/PixelData.h"

namespace quorvel::util::packageFormats {

// A loaded file that hands out pictures by key: an asset name (the document
// name, "_" and the object name) or, for packed packages, an index.
class IPackage {
 public:
  // Runs `done` once, never inside the call that started loading: true when
  // the package is ready, false when it failed (the failure is traced).
  using Done = std::function<void(bool ready)>;
  // Runs a task on the next turn: after the current call, before the next
  // frame's work. Packages made without one use the runtime's queue.
  using Defer = std::function<void(std::function<void()>)>;

  virtual ~IPackage() = default;

  virtual void load(const std::string& path, Done done) = 0;
  // The pixels for the key, or none: a picture node without pixels.
  virtual runtime::SharedPixels pixels(const std::string& key) const = 0;
  // A new smoothed picture node of those pixels.
  std::shared_ptr<runtime::Bitmap> createBitmap(const std::string& key) const {
    return runtime::Bitmap::create(pixels(key), true);
  }
  virtual void dispose() = 0;
};

}  // namespace quorvel::util::packageFormats
