#include "quorvel/util/packageFormats/SwfPackage.h"

#include <zip.h>

#include <cstdint>
#include <vector>

#include "quorvel/core/Configuration.h"
#include "quorvel/core/Platform.h"
#include "quorvel/util/packageFormats/PictureDecoder.h"
#include "runtime/BackgroundWorker.h"
#include "runtime/Trace.h"

namespace quorvel::util::packageFormats {
namespace {

// No picture of a room comes near this; a larger entry is a broken or
// hostile file.
constexpr zip_uint64_t maxEntrySize = 64u << 20;

bool isPictureName(std::string_view name) {
  return name.ends_with(".png") || name.ends_with(".jpg");
}

}  // namespace

std::shared_ptr<const SwfPackage::Pictures> SwfPackage::readArchive(const std::string& path) {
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

SwfPackage::SwfPackage()
    : SwfPackage(Options{.defer = nullptr,
                         .keepInMemory = core::Platform::isAppStore(),
                         .traceLoads = core::Configuration::debugShowLoadMessages}) {}
SwfPackage::SwfPackage(Options options) : options_(std::move(options)) {}

std::map<std::string, std::shared_ptr<const SwfPackage::Pictures>>& SwfPackage::repository() {
  static std::map<std::string, std::shared_ptr<const Pictures>> files;
  return files;
}

std::map<std::string, std::vector<SwfPackage::Receiver>>& SwfPackage::readsUnderWay() {
  static std::map<std::string, std::vector<Receiver>> reads;
  return reads;
}

SwfPackage::Receiver SwfPackage::receiver() {
  return [this, pending = completion_.handle()](const std::shared_ptr<const Pictures>& pictures) {
    if (pending.expired()) return;  // disposed, destroyed or loading another file
    pictures_ = pictures;
    completion_.finishNow(pictures != nullptr);
  };
}

void SwfPackage::load(const std::string& path, Done done) {
  completion_.start(std::move(done));
  pictures_.reset();
  const bool keep = options_.keepInMemory;
  if (keep) {
    if (const auto kept = repository().find(path); kept != repository().end()) {
      pictures_ = kept->second;
      completion_.finishLater(options_.defer, true);
      return;
    }
    if (const auto reading = readsUnderWay().find(path); reading != readsUnderWay().end()) {
      reading->second.push_back(receiver());
      return;
    }
    readsUnderWay()[path];
  }
  runtime::BackgroundWorker::shared().runThen(
      [path] { return readArchive(path); },
      [path, keep, traceLoads = options_.traceLoads, own = receiver()](const std::shared_ptr<const Pictures>& pictures) {
        std::vector<Receiver> waiting;
        if (keep) {
          waiting = std::move(readsUnderWay()[path]);
          readsUnderWay().erase(path);
          if (pictures) repository()[path] = pictures;
        }
        if (pictures && traceLoads) runtime::trace("Loaded " + path);
        own(pictures);
        for (const Receiver& receive : waiting) receive(pictures);
      });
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
