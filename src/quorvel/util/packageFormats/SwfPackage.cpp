/*
 * Reads the pictures of a zip archive in the background and serves them by entry name without its
 * ending. load takes pictures already kept for the session, joins a read of the same path that is
 * under way, or starts a new one. A finished read gets its captions lettered on the main thread,
 * is stored if it is to be kept, and is then handed to the package that started it and to those
 * waiting. Each package's receiver checks its completion handle first, so a package that was
 * disposed, destroyed or loaded anew isn't touched.
 */
#include "quorvel/util/packageFormats/SwfPackage.h"

#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "quorvel/core/Configuration.h"
#include "quorvel/core/Platform.h"
#include "quorvel/core/Session.h"
#include "quorvel/util/packageFormats/PictureDecoder.h"
#include "runtime/BackgroundWorker.h"
#include "runtime/Trace.h"

namespace quorvel::util::packageFormats {
namespace {

// No picture of a room comes near this; a larger entry is a broken or
// hostile file.
constexpr zip_uint64_t maxEntrySize = 64u << 20;

// The list of what the pictures say; far smaller than this in any package.
constexpr const char* labelListName = "Labels.txt";
constexpr zip_uint64_t maxLabelListSize = 1u << 20;

bool isPictureName(std::string_view name) {
  return name.ends_with(".png") || name.ends_with(".jpg");
}

std::vector<std::string> fieldsOf(std::string_view line) {
  std::vector<std::string> fields;
  // Empty fields count: "a", two tabs and "b" give three fields, and an empty line gives one.
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// The captions of the label list, by entry name: lines "ASSET, words, clue,
// key, X,Y,W,H, RRGGBB" (tab-separated) with a key and a place. Lines that
// don't read so are left out.
SwfPackage::Captions captionsOf(std::string_view text) {
  SwfPackage::Captions captions;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const auto f = fieldsOf(text.substr(start, end - start));
    start = end + 1;
    // The third field, the clue, is not used; "-" stands for a key or place that is absent.
    if (f.size() != 6 || f[3] == "-" || f[4] == "-") continue;
    SwfPackage::Caption caption{f[3], f[1]};
    unsigned ink = 0;
    char tail = 0;
    // The trailing %c must find nothing: text after the height or the colour, even a carriage
    // return, raises the count of values read and leaves the line out.
    if (std::sscanf(f[4].c_str(), "%d,%d,%d,%d%c", &caption.x, &caption.y, &caption.width, &caption.height, &tail) != 4 ||
        std::sscanf(f[5].c_str(), "%6x%c", &ink, &tail) != 1 || caption.width <= 0 || caption.height <= 0)
      continue;
    caption.ink = ink;
    // Captions go to PNG entries alone; a later line for the same asset replaces the earlier one.
    captions[f[0] + ".png"] = std::move(caption);
  }
  return captions;
}

// Whether the caption's place lies wholly on its picture: words are never
// lettered beyond it, and no sum of a hostile place and size overflows.
bool liesOn(const runtime::PixelData& picture, const SwfPackage::Caption& caption) {
  // On a picture 100 wide, x 90 with width 10 fits and width 11 doesn't. The sums are made in 64
  // bits, where two ints can't overflow.
  return caption.x >= 0 && caption.y >= 0 && std::int64_t(caption.x) + caption.width <= picture.width &&
         std::int64_t(caption.y) + caption.height <= picture.height;
}

// Allocates the full size up front, so callers check it against a limit first. An entry that
// yields fewer bytes counts as unreadable.
std::optional<std::vector<std::uint8_t>> readEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size) {
  std::vector<std::uint8_t> bytes(size);
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  const bool read = file && zip_fread(file, bytes.data(), size) == zip_int64_t(size);
  if (file) zip_fclose(file);
  if (!read) return std::nullopt;
  return bytes;
}

}  // namespace

// Runs on the background worker and touches no package. Null means the archive didn't open; a
// picture that can't be read or decoded is traced and left out, and the load still succeeds
// without it.
std::shared_ptr<SwfPackage::Pictures> SwfPackage::readArchive(const std::string& path, Captions* captions) {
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
        !(stat.valid & ZIP_STAT_SIZE))
      continue;
    const std::string name = stat.name;
    if (captions && name == labelListName && stat.size <= maxLabelListSize) {
      if (const auto text = readEntry(archive, zip_uint64_t(i), stat.size))
        *captions = captionsOf({reinterpret_cast<const char*>(text->data()), text->size()});
      continue;
    }
    if (!isPictureName(name)) continue;
    if (stat.size > maxEntrySize) {
      runtime::trace("Package " + path + ": entry " + name + " is too large");
      continue;
    }
    const auto bytes = readEntry(archive, zip_uint64_t(i), stat.size);
    std::string error = bytes ? "" : zip_strerror(archive);
    runtime::SharedPixels picture = bytes ? PictureDecoder::decode(*bytes, error) : nullptr;
    if (!picture) {
      runtime::trace("Package " + path + ": can't read " + name + ": " + error);
      continue;
    }
    (*pictures)[name] = std::move(picture);
  }
  zip_discard(archive);
  return pictures;
}

SwfPackage::SwfPackage() : SwfPackage(Letter{}) {}
SwfPackage::SwfPackage(Letter letter)
    : SwfPackage(Options{.defer = nullptr,
                         .keepInMemory = core::Platform::isAppStore(),
                         .traceLoads = core::Configuration::get().debugShowLoadMessages,
                         .letter = std::move(letter)}) {}
SwfPackage::SwfPackage(Options options) : options_(std::move(options)) {}

namespace {

// The packages kept in memory for the session, and the reads of kept
// packages not yet done, with who waits for each.
struct Repository {
  std::map<std::string, std::shared_ptr<const SwfPackage::Pictures>> files;
  // An entry with an empty list still matters: it says the path is being read, with no other
  // package waiting.
  std::map<std::string, std::vector<std::function<void(const std::shared_ptr<const SwfPackage::Pictures>&)>>> reads;
};

}  // namespace

std::map<std::string, std::shared_ptr<const SwfPackage::Pictures>>& SwfPackage::repository() {
  return core::Session::get<Repository>().files;
}

std::map<std::string, std::vector<SwfPackage::Receiver>>& SwfPackage::readsUnderWay() {
  return core::Session::get<Repository>().reads;
}

SwfPackage::Receiver SwfPackage::receiver() {
  // The handle belongs to the load started last, so completion_.start has to come before
  // receiver() is called.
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
      // The pictures will come as lettered by the package that started the read, whatever this
      // one's own options say.
      reading->second.push_back(receiver());
      return;
    }
    readsUnderWay()[path];
  }
  struct Read {
    std::shared_ptr<Pictures> pictures;
    Captions captions;
  };
  const bool wantsCaptions = bool(options_.letter);
  // The steps capture copies of what they need, so a kept read runs on and fills the repository
  // even if this package goes away.
  runtime::BackgroundWorker::shared().runThen(
      [path, wantsCaptions] {
        Read read;
        read.pictures = readArchive(path, wantsCaptions ? &read.captions : nullptr);
        return read;
      },
      [path, keep, traceLoads = options_.traceLoads, letter = options_.letter, own = receiver()](Read read) {
        // Words are lettered here, on the main thread, where the fonts live.
        if (read.pictures)
          for (const auto& [name, caption] : read.captions) {
            const auto found = read.pictures->find(name);
            if (found == read.pictures->end()) continue;
            if (!liesOn(*found->second, caption)) {
              runtime::trace("Package " + path + ": the caption of " + name + " lies outside its picture");
              continue;
            }
            // letter is set whenever there are captions, as they are collected just for it; a null
            // result keeps the plain picture.
            if (auto lettered = letter(*found->second, caption)) found->second = std::move(lettered);
          }
        const std::shared_ptr<const Pictures> pictures = std::move(read.pictures);
        std::vector<Receiver> waiting;
        if (keep) {
          // Taken out before anyone is told: a completion may load the same path again, and must
          // find the kept pictures or start a new read, not join this finished one. A failed read
          // isn't kept, so the next load tries again.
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
  // With both door.png and door.jpg in the archive, "door" gives the PNG.
  for (const char* ending : {".png", ".jpg"})
    if (auto found = pictures_->find(name + ending); found != pictures_->end()) return found->second;
  return nullptr;
}

void SwfPackage::dispose() {
  completion_.cancel();
  // A kept package goes on answering pixels() after this; the repository holds those pictures
  // anyway.
  if (!options_.keepInMemory) pictures_.reset();
}

}  // namespace quorvel::util::packageFormats
