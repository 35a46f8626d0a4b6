#include "Artgen.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "WholeFile.h"
#include "runtime/Pictures.h"

namespace artgen {
namespace {

// The picture as a PNG file in memory; nothing when it has no pixels.
std::vector<std::uint8_t> pngOf(const Picture& picture) {
  auto png = runtime::Pictures::encodePng(picture);
  return png ? std::move(png.value()) : std::vector<std::uint8_t>{};
}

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
  files.reserve(assets.size() + 1);
  std::vector<Lettering> letterings(assets.size());
  auto add = [&](const std::string& entry, std::vector<std::uint8_t> bytes, bool compress) {
    files.push_back(std::move(bytes));
    zip_source_t* source = zip_source_buffer(archive, files.back().data(), files.back().size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      if (source) zip_source_free(source);
      err << "artgen: can't add " << entry << " to " << path << ": " << zipError(archive) << "\n";
      zip_discard(archive);
      return false;
    }
    if (!compress) zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);  // a PNG is compressed already
    zip_file_set_mtime(archive, zip_uint64_t(index), entryTime, 0);
    return true;
  };
  for (std::size_t i = 0; i < assets.size(); ++i)
    if (!add(assets[i].name + ".png", pngOf(painter.draw(assets[i], &letterings[i])), false)) return false;
  const std::string list = labelList(assets, letterings);
  if (!add(labelListName, {list.begin(), list.end()}, true)) return false;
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

// The object's rectangle in the scene (groups have none). A picture's
// corner stands at its place, its pivot inside it; a tap area is placed by
// its pivot.
Box sceneBox(const scenegen::Document& doc, const scenegen::Object& o) {
  const scenegen::Point at = o.at.value_or(scenegen::Point{}), size = o.size.value_or(scenegen::Point{});
  const scenegen::Point pivot = o.kind == scenegen::Kind::Area ? o.pivot.value_or(scenegen::Point{}) : scenegen::Point{};
  const scenegen::Point offset = offsetOf(doc, o);
  return {int(std::lround(offset.x + at.x - pivot.x)), int(std::lround(offset.y + at.y - pivot.y)),
          int(std::lround(size.x)), int(std::lround(size.y))};
}

Box moved(Box b, int dx, int dy) { return {b.x + dx, b.y + dy, b.width, b.height}; }

bool contains(Box outer, Box inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// Whether `other` takes the place of `own`: it covers nearly all of it (a
// state of the same place, what it turns into, drawn a unit or two apart).
bool sameOrLarger(Box other, Box own) {
  const int x = std::max(other.x, own.x), y = std::max(other.y, own.y);
  const int right = std::min(other.x + other.width, own.x + own.width);
  const int bottom = std::min(other.y + other.height, own.y + own.height);
  const double shared = double(std::max(right - x, 0)) * std::max(bottom - y, 0);
  return shared >= 0.9 * double(own.width) * own.height;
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

// Pictures and texts drawn over others: everything that shows but a frame.
bool drawsOver(const scenegen::Object& o) {
  return (o.kind == scenegen::Kind::Image && !o.frame) || o.kind == scenegen::Kind::Text;
}

// What lies over the object in its scene, in its own units: the pictures
// and texts made after it that overlap it, but not those that take its
// place (the other states of the same place, what it turns into).
std::vector<Box> coversOf(const scenegen::Document& doc, const scenegen::Object& o) {
  const Box own = sceneBox(doc, o);
  // What it turns into: a later picture over all of it, not one of the
  // other states of its own group.
  std::vector<Box> replacements;
  for (const scenegen::Object& p : doc.objects)
    if (p.index > o.index && drawsOver(p) && (o.parent.empty() || p.parent != o.parent) &&
        sameOrLarger(sceneBox(doc, p), own))
      replacements.push_back(sceneBox(doc, p));
  std::vector<Box> covers;
  for (const scenegen::Object& p : doc.objects) {
    if (p.index <= o.index || !drawsOver(p)) continue;
    const Box other = sceneBox(doc, p);
    if (!other.overlaps(own) || sameOrLarger(other, own)) continue;
    // What shows only with a picture that takes this one's place (the gun in
    // the opened safe) never lies over it.
    const bool withReplacement = !shownAtStart(doc, p) && std::any_of(replacements.begin(), replacements.end(),
                                                                      [&](const Box& r) { return contains(r, other); });
    if (!withReplacement) covers.push_back(moved(other, -own.x, -own.y));
  }
  return covers;
}

// A group whose words a text of its own writes: its pictures say nothing.
bool captionedByText(const scenegen::Document& doc, const scenegen::Object& o) {
  if (o.parent.empty()) return false;
  return std::any_of(doc.objects.begin(), doc.objects.end(),
                     [&](const scenegen::Object& t) { return t.kind == scenegen::Kind::Text && t.parent == o.parent; });
}

// The spots of the document, in the coordinates of its ground picture.
std::vector<Spot> spotsOf(const scenegen::Document& doc, const scenegen::Object& ground, const std::string& fileName,
                          const Vocabulary& vocabulary) {
  const Box groundBox = sceneBox(doc, ground);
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
    const Box box = moved(sceneBox(doc, area), -groundBox.x, -groundBox.y);
    Spot spot{box.x, box.y, box.width, box.height, playerWords(shown, fileName, vocabulary), !shownAtStart(doc, shown), {},
              shown.colour};
    for (const scenegen::Object& p : doc.objects) {
      if (&p == &ground || !drawsOver(p) || !sceneBox(doc, p).overlaps(sceneBox(doc, area))) continue;
      spot.covers.push_back(moved(sceneBox(doc, p), -groundBox.x, -groundBox.y));
      if (sameOrLarger(sceneBox(doc, p), sceneBox(doc, area)) && (p.blend != "normal" || p.alpha < 1))
        spot.underSeeThrough = true;
    }
    spots.push_back(std::move(spot));
  }
  return spots;
}

// Words made of an identifier: split at underscores, at a capital after a
// small letter and between letters and digits; one capital at the start.
std::string wordsOfName(const std::string& name, const Vocabulary& vocabulary = {}) {
  if (const auto whole = vocabulary.words.find(name); whole != vocabulary.words.end()) return whole->second;
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = name[i], before = i ? name[i - 1] : 0;
    const bool split = c == '_' || (i && std::islower(before) && std::isupper(c)) ||
                       (i && std::isalpha(before) && std::isdigit(c)) || (i && std::isdigit(before) && std::isalpha(c));
    if (split && !words.back().empty()) words.emplace_back();
    if (c != '_') words.back() += char(c);
  }
  std::string out;
  for (std::string& w : words) {
    if (w.empty()) continue;
    std::string lower = w;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (const auto known = vocabulary.words.find(lower); known != vocabulary.words.end()) w = known->second;
    const bool allCaps = w.size() > 1 && std::all_of(w.begin(), w.end(), [](unsigned char c) { return std::isupper(c); });
    if (!allCaps)
      for (char& c : w) c = char(std::tolower(static_cast<unsigned char>(c)));
    out += (out.empty() ? "" : " ") + w;
  }
  if (!out.empty()) out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

std::string stripEnding(std::string name) {
  for (const char* ending : {"_area", "_bounds", "_background", "_bg", "_icon"})
    if (name.ends_with(ending) && name.size() > std::strlen(ending)) return name.substr(0, name.size() - std::strlen(ending));
  return name;
}

const scenegen::Document* documentNamed(const std::vector<scenegen::Document>& documents, std::string_view name) {
  for (const scenegen::Document& d : documents)
    if (d.className == name || d.name == name) return &d;
  return nullptr;
}

// Letters or digits of any script (UTF-8 lead bytes below the symbol blocks).
bool hasLetterOrDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || (c >= 0xC0 && c < 0xE2); });
}

}  // namespace

std::string playerWords(const scenegen::Object& o, const std::string& fileName, const Vocabulary& vocabulary) {
  if (o.say == "-") return "";
  if (!o.say.empty()) return o.say;
  const std::string name = stripEnding(o.name);
  // A state of its group shows its number: lock4_s9 in lock4 shows 9.
  if (!o.parent.empty() && name.starts_with(o.parent + "_")) {
    const std::string rest = name.substr(o.parent.size() + 1);
    const auto digits = rest.find_last_not_of("0123456789") + 1;
    if (digits < rest.size() &&
        std::all_of(rest.begin(), rest.begin() + long(digits), [](unsigned char c) { return std::isalpha(c); }))
      return rest.substr(digits);
  }
  if (name.starts_with("bitmap") && name.size() > 6 &&
      std::all_of(name.begin() + 6, name.end(), [](unsigned char c) { return std::isdigit(c); }))
    throw scenegen::DataError(fileName + ":" + std::to_string(o.line) + ": " + o.name +
                              " needs say= words that a player would read");
  return wordsOfName(name, vocabulary);
}

std::string placeName(const scenegen::Document& doc, const Vocabulary& vocabulary) {
  if (doc.say == "-") return "";
  if (!doc.say.empty()) return doc.say;
  std::size_t i = 0;
  if (doc.name.size() > 4 && (doc.name.starts_with("Room") || doc.name.starts_with("room"))) {
    i = 4;
    if (doc.name.compare(4, 7, "Special") == 0) i += 7;
  }
  const std::size_t digits = doc.name.find_first_not_of("0123456789", i);
  if (i == 0 || digits == i || digits == std::string::npos) return "";
  const std::string rest = doc.name.substr(digits);
  if (rest == "Main" || rest == "main" || rest == "Items") return "";
  return wordsOfName(rest, vocabulary);
}

Vocabulary readVocabulary(std::string_view text, const std::string& fileName) {
  Vocabulary vocabulary;
  int line = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view row = text.substr(start, end - start);
    start = end + 1;
    ++line;
    const auto first = row.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || row[first] == '#') continue;
    row.remove_prefix(first);
    const auto gap = row.find_first_of(" \t");
    const auto words = gap == std::string_view::npos ? gap : row.find_first_not_of(" \t", gap);
    if (words == std::string_view::npos)
      throw scenegen::DataError(fileName + ":" + std::to_string(line) + ": a name needs its words");
    std::string_view said = row.substr(words);
    while (!said.empty() && (said.back() == ' ' || said.back() == '\r' || said.back() == '\t')) said.remove_suffix(1);
    vocabulary.words[std::string(row.substr(0, gap))] = std::string(said);
  }
  return vocabulary;
}

Clue clueOf(const std::vector<scenegen::Document>& documents, const scenegen::Document& doc,
            const scenegen::Object& o, const std::string& fileName, const Vocabulary& vocabulary) {
  Clue clue;
  const std::string at = fileName + ":" + std::to_string(o.line) + ": ";
  if (o.clue.empty()) return clue;
  clue.lines.emplace_back();
  auto chipOf = [&](const scenegen::Document& d, const scenegen::Object& named) {
    // A picture shown under another object's name says what that one says.
    const scenegen::Object* shows = &named;
    if (named.say.empty() && !named.asset.empty()) {
      const auto underscore = named.asset.find('_');
      const scenegen::Document* owner = underscore == std::string::npos ? nullptr : documentNamed(documents, named.asset.substr(0, underscore));
      if (const scenegen::Object* o2 = owner ? owner->find(named.asset.substr(underscore + 1)) : nullptr) shows = o2;
    }
    const std::string words = playerWords(*shows, fileName, vocabulary);
    if (words.empty()) throw scenegen::DataError(at + "the clue of " + o.name + " names " + named.name + ", which says nothing");
    clue.lines.back().push_back({words, named.colour.empty() ? shows->colour : named.colour});
    clue.names.emplace_back(&d, &named);
  };
  auto correctOf = [&](const scenegen::Document& d, const scenegen::Collection& states) {
    const auto found = std::find_if(states.members.begin(), states.members.end(), [&](const std::string& m) {
      const scenegen::Object* s = d.find(m);
      return s && s->correct;
    });
    if (found == states.members.end())
      throw scenegen::DataError(at + "the clue of " + o.name + ": no state of " + states.name + " is flagged correct");
    chipOf(d, *d.find(*found));
  };
  const std::string& text = o.clue;
  std::string literal;
  auto flush = [&] {
    const auto first = literal.find_first_not_of(' '), last = literal.find_last_not_of(' ');
    if (first != std::string::npos) clue.lines.back().push_back({literal.substr(first, last - first + 1), ""});
    literal.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '|') {
      flush();
      clue.lines.emplace_back();
    } else if (text[i] == '{') {
      flush();
      const std::size_t close = text.find('}', i);
      if (close == std::string::npos) throw scenegen::DataError(at + "the clue of " + o.name + " has a '{' without '}'");
      const std::string ref = text.substr(i + 1, close - i - 1);
      i = close;
      const auto dot = ref.find('.');
      const scenegen::Document* d = dot == std::string::npos ? &doc : documentNamed(documents, ref.substr(0, dot));
      const std::string local = dot == std::string::npos ? ref : ref.substr(dot + 1);
      if (!d) throw scenegen::DataError(at + "the clue of " + o.name + " names no document " + ref.substr(0, dot));
      if (local.starts_with("correct:")) {
        const scenegen::Collection* c = d->findCollection(local.substr(8));
        if (!c) throw scenegen::DataError(at + "the clue of " + o.name + " names no collection " + local.substr(8));
        if (c->ofCollections) {
          for (const std::string& m : c->members) correctOf(*d, *d->findCollection(m));
        } else {
          for (const std::string& m : c->members)
            if (d->find(m) && d->find(m)->correct) chipOf(*d, *d->find(m));
        }
        continue;
      }
      const scenegen::Object* named = d->find(local);
      if (!named) throw scenegen::DataError(at + "the clue of " + o.name + " names nothing called " + ref);
      chipOf(*d, *named);
    } else {
      literal += text[i];
    }
  }
  flush();
  return clue;
}

std::vector<Asset> assetsOf(const std::vector<scenegen::Document>& documents, const std::string& fileName,
                            const Vocabulary& vocabulary) {
  std::vector<Asset> assets;
  std::map<std::string, std::size_t> byName;
  std::map<std::string, bool> named;  // whether the asset's size is that of the image it is named after
  std::map<std::string, std::vector<Box>> groundCovers;  // a shared backdrop: what lies over it in each scene
  std::map<std::string, std::pair<bool, bool>> mirroring;  // shown flipped, shown unflipped
  auto fail = [&](const scenegen::Object& o, const std::string& message) {
    throw scenegen::DataError(fileName + ":" + std::to_string(o.line) + ": " + message);
  };
  for (const scenegen::Document& doc : documents) {
    const scenegen::Object* ground = groundOf(doc);
    for (const scenegen::Object& o : doc.objects) {
      if (o.kind != scenegen::Kind::Image) continue;
      const scenegen::Point size = o.size.value_or(scenegen::Point{});
      if (!(size.x > 0 && size.y > 0 && size.x <= maxSide && size.y <= maxSide))
        fail(o, "the picture of " + o.name + " needs a size above 0 and up to 4096 in each direction");
      if (!o.colour.empty() && !namedColour(o.colour)) fail(o, "unknown colour '" + o.colour + "'");
      const std::string ownAsset = doc.name + "_" + o.name;
      const std::string name = o.asset.empty() ? ownAsset : o.asset;
      const bool isOwn = name == ownAsset;
      Asset asset;
      asset.name = name;
      asset.width = side(size.x), asset.height = side(size.y);
      asset.colourKey = o.name;
      asset.colour = o.colour;
      asset.caption = o.caption;
      asset.blend = o.blend;
      asset.frame = o.frame;
      asset.mirrored = o.flipped;
      asset.dial = o.dial;
      asset.clue = clueOf(documents, doc, o, fileName, vocabulary).lines;
      const Box own = sceneBox(doc, o);
      if (o.clueBox) {
        const scenegen::Box& b = *o.clueBox;
        asset.clueBox = moved({int(std::lround(b.x)), int(std::lround(b.y)), int(std::lround(b.width)),
                               int(std::lround(b.height))}, -own.x, -own.y);
      }
      if (o.sayBox) {
        const scenegen::Box& b = *o.sayBox;
        asset.labelBox = Box{int(std::lround(b.x)), int(std::lround(b.y)), int(std::lround(b.width)), int(std::lround(b.height))};
      }
      if (&o == ground) {
        asset.backdrop = true;
        asset.spots = spotsOf(doc, o, fileName, vocabulary);
        asset.label = isBackdrop(o) ? (o.say.empty() ? placeName(doc, vocabulary) : playerWords(o, fileName, vocabulary))
                                    : playerWords(o, fileName, vocabulary);
        // A room's place name goes along the top of the view, between the
        // menu buttons; a screen's title along its top.
        asset.nameArea = asset.width > 980 ? Box{268, 84, 480, 76} : Box{8, 8, asset.width - 16, 104};
        for (const scenegen::Object& p : doc.objects) {
          if (&p == &o || p.kind == scenegen::Kind::Group) continue;
          groundCovers[name].push_back(moved(sceneBox(doc, p), -own.x, -own.y));
          if (p.kind == scenegen::Kind::Image && p.blend == "multiply")
            asset.lightGround.push_back(moved(sceneBox(doc, p), -own.x, -own.y));
        }
      } else {
        asset.label = captionedByText(doc, o) ? "" : playerWords(o, fileName, vocabulary);
        asset.covers = coversOf(doc, o);
        // A room shows the middle of its scene: what a picture larger than
        // that says goes where it is seen.
        constexpr Box roomView{88, 80, 860, 560};
        const bool inRoom = doc.name.starts_with("Room") || doc.name.starts_with("room");
        if (inRoom && !contains(roomView, own)) {
          const int x = std::max(own.x, roomView.x), y = std::max(own.y, roomView.y);
          const int right = std::min(own.x + own.width, roomView.x + roomView.width);
          const int bottom = std::min(own.y + own.height, roomView.y + roomView.height);
          if (right - x >= 16 && bottom - y >= 10) asset.view = {x - own.x, y - own.y, right - x, bottom - y};
        }
      }
      if (!isOwn && o.say.empty() && !o.asset.empty()) {
        // Another object's picture shown under this name: it says what that object says.
        const auto underscore = name.find('_');
        const scenegen::Document* owner = underscore ? documentNamed(documents, name.substr(0, underscore)) : nullptr;
        const scenegen::Object* ownerObject = owner ? owner->find(name.substr(underscore + 1)) : nullptr;
        if (ownerObject) {
          asset.colourKey = ownerObject->name;
          if (!asset.backdrop && !captionedByText(doc, o)) asset.label = playerWords(*ownerObject, fileName, vocabulary);
        } else if (!asset.backdrop && !captionedByText(doc, o)) {
          asset.label = wordsOfName(stripEnding(name), vocabulary);
          asset.colourKey = name.starts_with(doc.name + "_") ? name.substr(doc.name.size() + 1) : name;
        }
      }
      auto& [flipped, unflipped] = mirroring[name];
      (o.flipped ? flipped : unflipped) = true;
      const auto known = byName.find(name);
      if (known == byName.end()) {
        byName[name] = assets.size();
        named[name] = isOwn;
        assets.push_back(std::move(asset));
      } else if (isOwn && !named[name]) {
        assets[known->second] = std::move(asset);
        named[name] = true;
      }
      const Asset& kept = assets[byName[name]];
      if (flipped && unflipped && hasLetterOrDigit(kept.label))
        fail(o, "the picture " + name + " is shown mirrored and not: its words must read both ways (a symbol)");
    }
  }
  for (Asset& asset : assets) {
    // Written mirrored only where every scene shows it flipped; a picture
    // shown both ways says a symbol, which reads right either way.
    asset.mirrored = mirroring[asset.name].first && !mirroring[asset.name].second;
    if (!asset.backdrop) continue;
    const auto& covers = groundCovers[asset.name];
    asset.covers.insert(asset.covers.end(), covers.begin(), covers.end());
  }
  return assets;
}

std::string labelList(const std::vector<Asset>& assets, const std::vector<Lettering>& letterings) {
  std::string out;
  auto clean = [](std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  };
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const Asset& a = assets[i];
    std::string clue;
    for (const ClueLine& line : a.clue) {
      if (!clue.empty()) clue += " | ";
      for (std::size_t k = 0; k < line.size(); ++k) clue += (k ? " " : "") + line[k].text;
    }
    std::string place = "-", ink = "-";
    if (!a.caption.empty() && i < letterings.size() && !letterings[i].box.empty()) {
      const Box& b = letterings[i].box;
      place = std::to_string(b.x) + "," + std::to_string(b.y) + "," + std::to_string(b.width) + "," + std::to_string(b.height);
      char hex[8];
      std::snprintf(hex, sizeof hex, "%02X%02X%02X", letterings[i].ink.r, letterings[i].ink.g, letterings[i].ink.b);
      ink = hex;
    }
    out += clean(a.name) + "\t" + clean(a.label) + "\t" + clean(clue) + "\t" + (a.caption.empty() ? "-" : clean(a.caption)) +
           "\t" + place + "\t" + ink + "\n";
  }
  return out;
}

int run(const std::vector<std::string>& args, std::ostream& err) {
  std::string out, fontFile, wordsFile;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if ((arg == "--out" || arg == "--font" || arg == "--words") && i + 1 < args.size()) {
      (arg == "--out" ? out : arg == "--font" ? fontFile : wordsFile) = args[++i];
    } else if (arg.starts_with("--")) {
      err << "artgen: unknown option " << arg << "\n";
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  if (out.empty() || fontFile.empty() || files.empty()) {
    err << "usage: artgen --out PACKAGE.zip --font FONT.ttf [--words TABLE] SCENE_FILE...\n";
    return 2;
  }
  // The whole of a data file; none, reported, when it can't be read.
  auto read = [&err](const std::string& path) { return common::readWholeFile(path, err); };
  Vocabulary vocabulary;
  if (!wordsFile.empty()) {
    const auto text = read(wordsFile);
    if (!text) return 1;
    try {
      vocabulary = readVocabulary(*text, wordsFile);
    } catch (const scenegen::DataError& e) {
      err << e.what() << "\n";
      return 1;
    }
  }
  std::vector<Asset> assets;
  std::map<std::string, bool> seen;
  for (const std::string& file : files) {
    const auto text = read(file);
    if (!text) return 1;
    try {
      auto documents = scenegen::parseScenes(*text, file);
      for (auto& document : documents) scenegen::applyPlaceholderLayout(document);
      for (Asset& asset : assetsOf(documents, file, vocabulary))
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
