#include "Artgen.h"

#include <png.h>
#include <zip.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace artgen {
namespace {

constexpr double maxSide = 4096;  // no scene comes near it; more is a typing slip

int side(double v) { return int(std::ceil(v)); }

// Entries carry one fixed time, so that the same data gives the same bytes.
constexpr time_t entryTime = 315532800;  // 1980-01-01, the first time a ZIP entry can hold

std::string zipError(zip_t* archive) { return zip_error_strerror(zip_get_error(archive)); }

// libzip writes no file for an archive without entries; documents without
// pictures still get their (empty) package, written beside and renamed.
bool writeEmptyPackage(const std::string& path, std::ostream& err) {
  static const char endOfArchive[22] = {'P', 'K', 5, 6};  // the rest of the record is zero
  const std::string temporary = path + ".part";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  std::error_code error;
  if (out.write(endOfArchive, sizeof endOfArchive).flush()) {
    out.close();
    std::filesystem::rename(temporary, path, error);
  } else {
    error = std::make_error_code(std::errc::io_error);
  }
  if (error) err << "artgen: can't write " << path << ": " << error.message() << "\n";
  return !error;
}

// Writes the pictures as the package at `path`; the archive is written to a
// temporary file beside it and renamed into place when complete.
bool writePackage(const std::string& path, const std::vector<Asset>& assets, Painter& painter, std::ostream& err) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  if (assets.empty()) return writeEmptyPackage(path, err);
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    err << "artgen: can't create " << path << ": " << zip_error_strerror(&error) << "\n";
    zip_error_fini(&error);
    return false;
  }
  std::vector<std::vector<std::uint8_t>> files;  // the archive reads them when it is closed
  files.reserve(assets.size());
  for (const Asset& asset : assets) {
    const Picture picture =
        asset.backdrop ? painter.backdrop(asset.width, asset.height, asset.label, asset.colourKey, asset.spots)
                       : painter.object(asset.width, asset.height, asset.label, asset.colourKey, asset.frame);
    files.push_back(encodePng(picture));
    zip_source_t* source = zip_source_buffer(archive, files.back().data(), files.back().size(), 0);
    const zip_int64_t index =
        source ? zip_file_add(archive, (asset.name + ".png").c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      if (source) zip_source_free(source);
      err << "artgen: can't add " << asset.name << ".png to " << path << ": " << zipError(archive) << "\n";
      zip_discard(archive);
      return false;
    }
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);  // a PNG is compressed already
    zip_file_set_mtime(archive, zip_uint64_t(index), entryTime, 0);
  }
  if (zip_close(archive) != 0) {
    err << "artgen: can't write " << path << ": " << zipError(archive) << "\n";
    zip_discard(archive);
    return false;
  }
  return true;
}

// Where an object's own origin lies in the scene: its groups' places added up.
scenegen::Point offsetOf(const scenegen::Document& doc, const scenegen::Object& o) {
  scenegen::Point sum;
  for (const scenegen::Object* p = doc.find(o.parent); p; p = doc.find(p->parent)) {
    sum.x += p->at.value_or(scenegen::Point{}).x;
    sum.y += p->at.value_or(scenegen::Point{}).y;
  }
  return sum;
}

bool shownAtStart(const scenegen::Document& doc, const scenegen::Object& o) {
  for (const scenegen::Object* p = &o; p; p = doc.find(p->parent))
    if (!p->shown) return false;
  return true;
}

// The scene's backdrop, also under the misspelt name one room's data keeps.
bool isBackdrop(const scenegen::Object& o) {
  return (o.name == "background" || o.name == "backgorund") && o.parent.empty();
}

// The picture that carries a document's spots: its backdrop, or in a
// close-up drawn over the scene below (no backdrop) its lowest picture when
// that takes no taps.
const scenegen::Object* groundOf(const scenegen::Document& doc) {
  for (const scenegen::Object& o : doc.objects)
    if (o.kind == scenegen::Kind::Image && isBackdrop(o)) return &o;
  const scenegen::Object* lowest = doc.objects.empty() ? nullptr : &doc.objects.front();
  return lowest && lowest->kind == scenegen::Kind::Image && !lowest->tap && lowest->parent.empty() ? lowest : nullptr;
}

// The spots of the document, in the coordinates of its ground picture.
std::vector<Spot> spotsOf(const scenegen::Document& doc, const scenegen::Object& ground) {
  const scenegen::Point groundAt = ground.at.value_or(scenegen::Point{}),
                        groundPivot = ground.pivot.value_or(scenegen::Point{});
  std::vector<Spot> spots;
  for (const scenegen::Object& area : doc.objects) {
    if (area.kind != scenegen::Kind::Area) continue;
    const scenegen::Object* owner = nullptr;
    if (area.name.ends_with("_area")) {
      owner = doc.find(area.name.substr(0, area.name.size() - 5));
      if (owner && owner->kind == scenegen::Kind::Image) continue;  // its picture shows it
    } else if (area.name == area.parent + "_bounds") {
      owner = doc.find(area.parent);
    } else if (!area.shown || !area.tap) {
      continue;  // a bare area takes taps only while shown
    }
    const scenegen::Object& shown = owner ? *owner : area;
    const scenegen::Point at = area.at.value_or(scenegen::Point{}), size = area.size.value_or(scenegen::Point{});
    const scenegen::Point pivot = area.pivot.value_or(scenegen::Point{}), offset = offsetOf(doc, area);
    spots.push_back({int(std::lround(offset.x + at.x - pivot.x - groundAt.x + groundPivot.x)),
                     int(std::lround(offset.y + at.y - pivot.y - groundAt.y + groundPivot.y)),
                     int(std::lround(size.x)), int(std::lround(size.y)), shown.name, !shownAtStart(doc, shown)});
  }
  return spots;
}

}  // namespace

std::vector<Asset> assetsOf(const std::vector<scenegen::Document>& documents, const std::string& fileName) {
  std::vector<Asset> assets;
  std::map<std::string, std::size_t> byName;
  std::map<std::string, bool> named;  // whether the asset's size is that of the image it is named after
  for (const scenegen::Document& doc : documents) {
    for (const scenegen::Object& o : doc.objects) {
      if (o.kind != scenegen::Kind::Image) continue;
      const scenegen::Point size = o.size.value_or(scenegen::Point{});
      if (!(size.x > 0 && size.y > 0 && size.x <= maxSide && size.y <= maxSide))
        throw scenegen::DataError(fileName + ":" + std::to_string(o.line) + ": the picture of " + o.name +
                                  " needs a size above 0 and up to 4096 in each direction");
      const std::string ownAsset = doc.name + "_" + o.name;
      const std::string name = o.asset.empty() ? ownAsset : o.asset;
      const bool isOwn = name == ownAsset;
      Asset asset{name, side(size.x), side(size.y), o.name, o.name, false, o.frame, {}};
      if (&o == groundOf(doc)) {
        asset.backdrop = true;
        asset.spots = spotsOf(doc, o);
        asset.label = !isBackdrop(o) ? o.name : isOwn ? doc.name : name;
      } else if (!isOwn) {
        // Another object's picture shown under this name: labelled as that object.
        const std::string prefix = doc.name + "_";
        asset.label = asset.colourKey = name.starts_with(prefix) ? name.substr(prefix.size()) : name;
      }
      const auto known = byName.find(name);
      if (known == byName.end()) {
        byName[name] = assets.size();
        named[name] = isOwn;
        assets.push_back(std::move(asset));
      } else if (isOwn && !named[name]) {
        assets[known->second] = std::move(asset);
        named[name] = true;
      }
    }
  }
  return assets;
}

std::vector<std::uint8_t> encodePng(const Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(picture.width);
  image.height = png_uint_32(picture.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  std::vector<std::uint8_t> bytes;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr)) {
    bytes.resize(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgba.data(), 0, nullptr)) bytes.clear();
    bytes.resize(size);
  }
  png_image_free(&image);
  return bytes;
}

int run(const std::vector<std::string>& args, std::ostream& err) {
  std::string out, fontFile;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if ((arg == "--out" || arg == "--font") && i + 1 < args.size()) {
      (arg == "--out" ? out : fontFile) = args[++i];
    } else if (arg.starts_with("--")) {
      err << "artgen: unknown option " << arg << "\n";
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  if (out.empty() || fontFile.empty() || files.empty()) {
    err << "usage: artgen --out PACKAGE.zip --font FONT.ttf SCENE_FILE...\n";
    return 2;
  }
  std::vector<Asset> assets;
  std::map<std::string, bool> seen;
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      err << file << ": can't read the file\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
      auto documents = scenegen::parseScenes(text.str(), file);
      for (auto& document : documents) scenegen::applyPlaceholderLayout(document);
      for (Asset& asset : assetsOf(documents, file))
        if (!seen[asset.name]) {
          seen[asset.name] = true;
          assets.push_back(std::move(asset));
        }
    } catch (const scenegen::DataError& e) {
      err << e.what() << "\n";
      return 1;
    }
  }
  try {
    Painter painter(fontFile);
    if (!writePackage(out, assets, painter, err)) return 1;
  } catch (const std::runtime_error& e) {
    err << "artgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace artgen
