#pragma once
#include <string>
#include <vector>

#include "quorvel/util/packageFormats/IPackage.h"
#include "quorvel/util/packageFormats/PendingCompletion.h"

namespace quorvel::util::packageFormats {

// The packed "QEP0" package: a count, the byte sizes of each asset's image
// and mask (big-endian 32-bit), then those picture files. Pictures are picked
// by index.
class QuorEscapePackage : public IPackage {
 public:
  explicit QuorEscapePackage(Defer defer = nullptr);

  // Reads the whole file at once, then decodes its pictures in the
  // background. A file that is missing, has another magic or whose size
  // table runs past its end throws std::runtime_error "Can't read this file"
  // before anything is allocated for its assets. `done` runs on the main
  // thread once every asset is decoded, in any order: false when a picture
  // can't be decoded (its slot stays without pixels); on the next turn, with
  // false, when the file holds no asset.
  void load(const std::string& path, Done done) override;
  // The key is an index; the slot's own pixels, shared by every picture made
  // from it. None for an index out of range or an undecoded slot.
  runtime::SharedPixels pixels(const std::string& key) const override;
  runtime::SharedPixels pixels(int index) const;
  int size() const { return int(slots_.size()); }
  void dispose() override;

 private:
  Defer defer_;
  std::vector<runtime::SharedPixels> slots_;
  PendingCompletion completion_;
};

}  // namespace quorvel::util::packageFormats
