/*
 * Loads a packed file of pictures and serves them by index. load reads and checks the file in the
 * calling thread, hands each image with its mask to a background worker, and collects the results
 * on the main thread into one slot per asset. The completion handle ties those results to the load
 * that asked for them: once the package is disposed, destroyed or loading again, late ones are
 * dropped before they touch it. The last result to arrive reports the outcome.
 */
#include "quorvel/util/packageFormats/QuorEscapePackage.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "quorvel/util/packageFormats/MaskedBitmapData.h"
#include "quorvel/util/packageFormats/PictureDecoder.h"
#include "runtime/BackgroundWorker.h"
#include "runtime/Trace.h"

namespace quorvel::util::packageFormats {
namespace {

[[noreturn]] void unreadable() { throw std::runtime_error("Can't read this file"); }

std::uint32_t bigEndian(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

std::vector<std::uint8_t> readBytes(std::ifstream& in, std::uint64_t count) {
  std::vector<std::uint8_t> bytes(count);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(count))) unreadable();
  return bytes;
}

struct Sizes {
  std::uint32_t image;
  std::uint32_t mask;
};

struct Progress {
  std::uint64_t finished = 0;
  bool allDecoded = true;
};

struct Decoded {
  runtime::SharedPixels pixels;
  std::string error;
};

// An asset's picture, joined with its mask when it has one. Any thread.
Decoded decodeAsset(const std::vector<std::uint8_t>& image, const std::vector<std::uint8_t>& mask) {
  Decoded out;
  runtime::SharedPixels picture = PictureDecoder::decode(image, out.error);
  // A mask size of 0 in the table means no mask and leaves an empty vector here.
  if (!picture || mask.empty()) {
    out.pixels = std::move(picture);
    return out;
  }
  runtime::SharedPixels opacity = PictureDecoder::decode(mask, out.error);
  // An unreadable mask fails the whole asset: the picture isn't handed out without its opacity.
  if (opacity) out.pixels = MaskedBitmapData::make(picture.get(), *opacity);
  return out;
}

}  // namespace

QuorEscapePackage::QuorEscapePackage(Defer defer) : defer_(std::move(defer)) {}

void QuorEscapePackage::load(const std::string& path, Done done) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) unreadable();
  const std::uint64_t length = std::uint64_t(in.tellg());
  in.seekg(0);
  if (length < 8) unreadable();
  const auto header = readBytes(in, 8);
  if (std::string_view(reinterpret_cast<const char*>(header.data()), 4) != "QEP0") unreadable();
  const std::uint64_t count = bigEndian(header.data() + 4);
  // Checked before the table is allocated. The 64-bit count keeps 8 * count from wrapping.
  if (8 + 8 * count > length) unreadable();

  const auto table = readBytes(in, 8 * count);
  std::vector<Sizes> sizes(count);
  std::uint64_t payload = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    sizes[i] = {bigEndian(&table[8 * i]), bigEndian(&table[8 * i + 4])};
    payload += std::uint64_t(sizes[i].image) + sizes[i].mask;
  }
  // Two assets sized 100/0 and 80/20 need 8 + 16 + 200 = 224 bytes; extra bytes at the end are
  // accepted.
  if (8 + 8 * count + payload > length) unreadable();

  std::vector<std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>>> files(count);
  for (std::uint64_t i = 0; i < count; ++i) {
    files[i].first = readBytes(in, sizes[i].image);
    if (sizes[i].mask != 0) files[i].second = readBytes(in, sizes[i].mask);
  }

  // A load that threw above has left the former slots and completion untouched; they are replaced
  // from here on.
  completion_.start(std::move(done));
  slots_.assign(count, nullptr);
  if (count == 0) {
    runtime::trace("Package " + path + " holds no asset");
    completion_.finishLater(defer_, false);
    return;
  }
  // Each asset is decoded (and joined with its mask) in the background; the
  // package counts them in as they come.
  auto progress = std::make_shared<Progress>();
  for (std::uint64_t i = 0; i < count; ++i) {
    runtime::BackgroundWorker::shared().runThen(
        [image = std::move(files[i].first), mask = std::move(files[i].second)] { return decodeAsset(image, mask); },
        [this, pending = completion_.handle(), progress, i, count, path](const Decoded& asset) {
          if (pending.expired()) return;  // disposed, destroyed or loading another file
          if (asset.pixels) {
            slots_[i] = asset.pixels;
          } else {
            runtime::trace("Package " + path + ": can't decode asset " + std::to_string(i) + ": " + asset.error);
            progress->allDecoded = false;
          }
          // Has to be the last step: the completion may destroy the package.
          if (++progress->finished == count) completion_.finishNow(progress->allDecoded);
        });
  }
}

runtime::SharedPixels QuorEscapePackage::pixels(int index) const {
  if (index < 0 || index >= size()) return nullptr;
  return slots_[std::size_t(index)];
}

runtime::SharedPixels QuorEscapePackage::pixels(const std::string& key) const {
  int index = -1;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
  // The whole key has to be a number that fits an int: "7" is slot 7, while "7a", " 7" and an
  // empty key give none.
  if (error != std::errc() || end != key.data() + key.size()) return nullptr;
  return pixels(index);
}

void QuorEscapePackage::dispose() {
  completion_.cancel();
  slots_.clear();
}

}  // namespace quorvel::util::packageFormats
