#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvel::util {

// Bytes with a read position: where the next read of them starts.
struct ByteArray {
  std::vector<std::uint8_t> bytes;
  std::size_t position = 0;

  bool operator==(const ByteArray&) const = default;
};

}  // namespace quorvel::util
