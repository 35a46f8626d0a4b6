#include "quorvel/util/packageFormats/SwfPackage.h"

#include <zip.h>

#include <cstdint>
#include <vector>

#include "quorvel/util/packageFormats/PictureDecoder.h"
#include "runtime/Trace.h"

namespace quorvel::util::packageFormats {
namespace {

// No picture of a room comes near this; a larger entry is a broken or
// hostile file.
constexpr zip_uint64_t maxEntrySize = 64u << 20;

bool isPictureName(std::string_view name) {
  return name.ends_with(".png") || name.ends_with(".jpg");
}

// Every picture entry of the archive, decoded; none when the archive itself
// can't be opened. Broken entries are traced and left out.
std::shared_ptr<const SwfPackage::Pictures> readArchive(const std::string& path) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    runtime::trace("Can't open package " + path + ": " + zip_error_strerror(&error));
    zip_error_fini(&error);
    return nullptr;
  }
  auto pictures = std::make_shared<SwfPackage::Pictures>();
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE) || !isPictureName(stat.name))
      continue;
    const std::string name = stat.name;
    if (stat.size > maxEntrySize) {
      runtime::trace("Package " + path + ": entry " + name + " is too large");
      continue;
    }
    std::vector<std::uint8_t> bytes(stat.size);
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
    const bool read = file && zip_fread(file, bytes.data(), stat.size) == zip_int64_t(stat.size);
    if (file) zip_fclose(file);
    std::string error = read ? "" : zip_strerror(archive);
    runtime::SharedPixels picture = read ? PictureDecoder::decode(bytes, error) : nullptr;
    if (!picture) {
      runtime::trace("Package " + path + ": can't read " + name + ": " + error);
      continue;
    }
    (*pictures)[name] = std::move(picture);
  }
  zip_discard(archive);
  return pictures;
}

}  // namespace

SwfPackage::SwfPackage() : SwfPackage(Options{}) {}
SwfPackage::SwfPackage(Options options) : options_(std::move(options)) {}

std::map<std::string, std::shared_ptr<const SwfPackage::Pictures>>& SwfPackage::repository() {
  static std::map<std::string, std::shared_ptr<const Pictures>> files;
  return files;
}

void SwfPackage::load(const std::string& path, Done done) {
  completion_.start(std::move(done));
  if (auto kept = repository().find(path); kept != repository().end()) {
    pictures_ = kept->second;
    completion_.finishLater(options_.defer, true);
    return;
  }
  pictures_ = readArchive(path);
  if (!pictures_) {
    completion_.finishLater(options_.defer, false);
    return;
  }
  if (options_.keepInMemory) repository()[path] = pictures_;
  if (options_.traceLoads) runtime::trace("Loaded " + path);
  completion_.finishLater(options_.defer, true);
}

runtime::SharedPixels SwfPackage::pixels(const std::string& name) const {
  if (!pictures_) return nullptr;
  for (const char* ending : {".png", ".jpg"})
    if (auto found = pictures_->find(name + ending); found != pictures_->end()) return found->second;
  return nullptr;
}

void SwfPackage::dispose() {
  completion_.cancel();
  if (!options_.keepInMemory) pictures_.reset();
}

}  // namespace quorvel::util::packageFormats
