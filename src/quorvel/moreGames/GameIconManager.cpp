/*
 * Serves icons of other games from an XML catalogue and its pictures, and keeps a downloaded copy
 * of both up to date. Reading looks for each file in the download folder first and then in the
 * installed one. An update runs as a chain of callbacks: the catalogue is fetched and its release
 * number compared, the pictures are fetched one by one into memory, and only then is the old cache
 * replaced and the event sent. The file name given to init is needed by all of this. Most failures
 * are traced rather than thrown.
 */
#include "quorvel/moreGames/GameIconManager.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <random>
#include <span>
#include <stdexcept>

#include "quorvel/core/Platform.h"
#include "quorvel/core/Session.h"
#include "quorvel/moreGames/GameIconManagerEvent.h"
#include "quorvel/util/FileUtility.h"
#include "quorvel/util/Utility.h"
#include "runtime/Trace.h"

namespace quorvel::moreGames {

namespace fs = std::filesystem;
using tinyxml2::XMLElement;

namespace {

fs::path downloadedFolder() { return fs::path(util::FileUtility::storageDirectory()) / GameIconManager::DIRECTORY; }
fs::path installedFolder() { return fs::path(core::Platform::virtualApplicationDirectory()) / GameIconManager::DIRECTORY; }

// The downloaded copy of a file if there is one, else the installed one, or none.
std::optional<fs::path> findFile(const fs::path& relative) {
  // With an error code a folder that can't be examined counts as having no such file instead of
  // throwing. Each file is looked up on its own, so a downloaded catalogue can go with an
  // installed picture.
  std::error_code error;
  for (const fs::path& folder : {downloadedFolder(), installedFolder()})
    if (fs::is_regular_file(folder / relative, error)) return folder / relative;
  return std::nullopt;
}

std::string textOf(const XMLElement* element) {
  const char* text = element ? element->GetText() : nullptr;
  return text ? text : "";
}

// A missing element and a missing attribute both give "", so the result of a child lookup can be
// passed in unchecked.
std::string attribute(const XMLElement* element, const char* name) {
  const char* value = element ? element->Attribute(name) : nullptr;
  return value ? value : "";
}

void traceSkipped(const std::string& id) {
  runtime::trace("NOTE(Belvik): more-games entry skipped: its id \"" + id + "\" is not a name");
}

// The catalogue's release number, a whole number from 0; none when it has
// no readable one.
std::optional<long long> versionOf(const XMLElement* root) {
  const std::string text = textOf(root ? root->FirstChildElement("Version") : nullptr);
  long long version = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
  // The whole text has to be the number: "10" is read, while "1.2", "10 " and an empty text give
  // none.
  if (error != std::errc() || end != text.data() + text.size() || version < 0) return std::nullopt;
  return version;
}

// Layout 1 is the default, both without the element and for text that stoi rejects or finds out of
// range. Unlike the release number, digits followed by other text are accepted here.
int layoutVersionOf(const XMLElement* root) {
  const XMLElement* version = root ? root->FirstChildElement("APIVersion") : nullptr;
  if (!version) return 1;
  try {
    return std::stoi(textOf(version));
  } catch (const std::exception&) {
    runtime::trace("NOTE(Belvik): the more-games catalogue's APIVersion is no number: \"" + textOf(version) + "\"");
    return 1;
  }
}

// One parsed catalogue, kept alive by every icon still being built from it.
struct Catalogue {
  // Owns every element that `root` and the lookups return, so those pointers are valid only while
  // this catalogue lives.
  tinyxml2::XMLDocument document;
  const XMLElement* root = nullptr;
  int layoutVersion = 1;

  const XMLElement* child(const std::string& name) const { return root ? root->FirstChildElement(name.c_str()) : nullptr; }

  // The game of that id; none for an id that is not a name.
  const XMLElement* game(const std::string& id) const {
    if (!GameIconManager::isName(id)) {
      // The empty id is passed over silently because a list without games produces one.
      if (!id.empty()) traceSkipped(id);
      return nullptr;
    }
    const XMLElement* games = child("Games");
    for (const XMLElement* g = games ? games->FirstChildElement("Game") : nullptr; g; g = g->NextSiblingElement("Game"))
      if (attribute(g, "Id") == id) return g;
    return nullptr;
  }

  // The list of this platform (layout 2 on), or the one list of layout 1.
  const XMLElement* list(const std::string& stem) const {
    if (layoutVersion <= 1) return child(stem);
    return child(stem + "_" + core::Platform::platform().value_or(""));
  }
};

// Never returns null. When the file is missing, unreadable or not XML, `root` stays null and the
// layout stays 1; every lookup then finds nothing and requests end in blank icons or none.
std::shared_ptr<Catalogue> readCatalogue(const std::string& fileName) {
  auto catalogue = std::make_shared<Catalogue>();
  const auto file = findFile(fileName);
  if (!file) {
    runtime::trace("NOTE(Belvik): no more-games catalogue " + fileName);
    return catalogue;
  }
  std::string text;
  try {
    text = util::FileUtility::readTextFromFile(file->string());
  } catch (const util::FileUtility::Error& error) {
    runtime::trace(std::string("NOTE(Belvik): ") + error.what());
    return catalogue;
  }
  if (catalogue->document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
    runtime::trace("NOTE(Belvik): the more-games catalogue " + file->string() + " is not XML: " +
                   catalogue->document.ErrorStr());
    return catalogue;
  }
  catalogue->root = catalogue->document.RootElement();
  catalogue->layoutVersion = layoutVersionOf(catalogue->root);
  return catalogue;
}

// Turns a number from 0 to 1 into an index; count must not be 0. With count 4, 0.6 gives
// floor(2.4) = 2, and 1.0 would give 4, which the min brings back to 3. The given source is used
// if there is one, else a generator seeded once per run.
std::size_t pick(std::size_t count, const std::function<double()>& random) {
  static std::mt19937 system{std::random_device{}()};
  const double r = random ? random() : std::uniform_real_distribution<double>(0, 1)(system);
  return std::min(count - 1, std::size_t(std::floor(std::clamp(r, 0.0, 1.0) * double(count))));
}

// Builds the icon of a game (none: an id the catalogue lacks, which gives a
// blank picture and an empty link) and hands it over once its picture is read.
void buildIcon(const std::shared_ptr<Catalogue>& catalogue, const XMLElement* game,
               const std::function<void(const GameIconManager::Icon&)>& done) {
  auto icon = std::make_shared<GameIcon>();
  // Replaces the default "#": a game without an entry for this platform gets an empty link.
  icon->link = attribute(game ? game->FirstChildElement(core::Platform::platform().value_or("").c_str()) : nullptr, "link");
  // Title texts belong to layouts above 1; with layout 1 the title text keeps its default.
  if (catalogue->layoutVersion > 1) icon->titleText = attribute(game ? game->FirstChildElement("Title") : nullptr, "text");
  const auto file = game ? findFile(fs::path(attribute(game, "Id")) / "Icon.jpg") : std::nullopt;
  // Without a picture file the icon is handed over before this function returns, still with its
  // white picture.
  if (!file) return done(icon);
  util::FileUtility::readBitmapFromFile(file->string(), [catalogue, icon, done](std::shared_ptr<runtime::Bitmap> picture,
                                                                               const std::string& error) {
    if (picture) {
      picture->setSmoothing(true);
      icon->icon = std::move(picture);
    } else {
      // An unreadable picture costs only the picture: the icon keeps the white one and is still
      // handed over, so a caller that counts icons gets its full number.
      runtime::trace("NOTE(Belvik): " + error);
    }
    done(icon);
  });
}

}  // namespace

namespace {

struct SessionManager {
  std::unique_ptr<GameIconManager> manager;
};

}  // namespace

// Created on first use, one for each session.
GameIconManager& GameIconManager::shared() {
  auto& manager = core::Session::get<SessionManager>().manager;  // lives for the session
  if (!manager) manager.reset(new GameIconManager());
  return *manager;
}

void GameIconManager::init(const std::string& fileName) { fileName_ = fileName; }

// An id becomes a folder name below the cache, and removeOldCache deletes that folder with all its
// contents. An empty id or "." would mean the cache folder itself, and separators or ".." could
// lead out of it. Any ".." is refused, even inside a name such as "a..b". The length 3 is spelled
// out because the last refused character is the null character, which would otherwise end the
// string.
bool GameIconManager::isName(std::string_view id) {
  return !id.empty() && id != "." && id.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         id.find("..") == std::string_view::npos;
}

void GameIconManager::sync(const std::string& baseAddress, const std::string& gameId) {
  if (!fileName_) throw std::logic_error("Call init before sync!");
  // Both values are kept even if nothing is fetched, since getMoreGamesIcons uses the game's id to
  // leave this game out. File names are appended to the address as it stands, so it has to bring
  // its own trailing separator.
  baseAddress_ = baseAddress;
  gameId_ = gameId;
  // This edition has no way to fetch, so the request is never sent.
  if (!fetch) return;
  fetch(baseAddress_ + *fileName_, [this](runtime::Result<runtime::Bytes> file) {
    if (!file) return runtime::trace(file.error());
    receiveCatalogue(std::string(file.value().begin(), file.value().end()));
  });
}

// Returns to the state before init, including the hooks for random numbers and fetching. Files
// already in the cache stay.
void GameIconManager::reset() {
  fileName_.reset();
  baseAddress_.clear();
  gameId_.reset();
  random = nullptr;
  fetch = nullptr;
}

// A newer catalogue on its way into the cache: its text, its games in order,
// and what has been fetched of each.
struct GameIconManager::Download {
  struct Entry {
    std::string id;
    runtime::Bytes icon;
    std::optional<runtime::Bytes> title;
  };

  // Kept as received, because this text is what gets saved, not the parsed document written out
  // again.
  std::string text;
  tinyxml2::XMLDocument document;
  int layoutVersion = 1;
  // These point into `document`, so the download is passed along as one shared object until it is
  // finished.
  std::vector<const XMLElement*> games;
  std::size_t next = 0;  // the game to fetch next
  // The last entry is the game being fetched at the moment.
  std::vector<Entry> entries;
};

void GameIconManager::receiveCatalogue(const std::string& text) {
  auto download = std::make_shared<Download>();
  download->text = text;
  if (download->document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
    runtime::trace(std::string("NOTE(Belvik): the newer more-games catalogue is not XML: ") +
                   download->document.ErrorStr());
    return;
  }
  const XMLElement* root = download->document.RootElement();
  // The comparison is with the catalogue now in use, downloaded or installed.
  const auto current = readCatalogue(*fileName_);
  const std::optional<long long> oldVersion = versionOf(current->root), newVersion = versionOf(root);
  // Release numbers are compared as numbers: release 10 follows release 9.
  if (!newVersion || (oldVersion && *newVersion <= *oldVersion)) {
    runtime::trace("XML is up to date.");
    return;
  }
  runtime::trace("New version of XML available.");
  runtime::trace("Old version: " + (oldVersion ? std::to_string(*oldVersion) : std::string("none")));
  runtime::trace("New version: " + std::to_string(*newVersion));
  runtime::trace("Downloading new content...");
  download->layoutVersion = layoutVersionOf(root);
  // `root` can't be null here, since a version was read from it.
  const XMLElement* games = root->FirstChildElement("Games");
  for (const XMLElement* g = games ? games->FirstChildElement("Game") : nullptr; g; g = g->NextSiblingElement("Game"))
    download->games.push_back(g);
  downloadNext(download);
}

// `then` runs only on success. A failed fetch therefore ends the whole update, and as nothing has
// been written by then, the old cache stays complete.
void GameIconManager::fetchFile(const std::string& address, std::function<void(runtime::Bytes bytes)> then) {
  fetch(address, [address, then = std::move(then)](runtime::Result<runtime::Bytes> file) {
    if (!file) return runtime::trace(file.error());
    runtime::trace("Downloaded " + address + ".");
    then(std::move(file.value()));
  });
}

// One game after the other: its icon, and with layout 1 its title picture.
void GameIconManager::downloadNext(const std::shared_ptr<Download>& download) {
  // Games whose id can't serve as a folder name are passed over before anything is fetched for
  // them. If none are left, the download is finished, which also holds for a catalogue without
  // games.
  while (download->next < download->games.size() && !isName(attribute(download->games[download->next], "Id"))) {
    traceSkipped(attribute(download->games[download->next], "Id"));
    ++download->next;
  }
  if (download->next == download->games.size()) return finishDownload(*download);
  // Advances before fetching, so the call made from the callback goes on with the following game.
  const XMLElement* game = download->games[download->next++];
  download->entries.push_back({attribute(game, "Id"), {}, std::nullopt});
  // Only layout 1 has title pictures; for the others the address stays empty and the callback goes
  // straight to the next game.
  const XMLElement* title = download->layoutVersion == 1 ? game->FirstChildElement("Title") : nullptr;
  const std::string titleAddress = title ? baseAddress_ + attribute(title, "link") : std::string();
  fetchFile(baseAddress_ + attribute(game->FirstChildElement("Icon"), "link"),
            [this, download, titleAddress](runtime::Bytes icon) {
              // back() is still this game's entry, because the next one is added only after this
              // game's files have arrived.
              download->entries.back().icon = std::move(icon);
              if (titleAddress.empty()) return downloadNext(download);
              fetchFile(titleAddress, [this, download](runtime::Bytes title) {
                download->entries.back().title = std::move(title);
                downloadNext(download);
              });
            });
}

void GameIconManager::finishDownload(const Download& download) {
  runtime::trace("Downloading complete!");
  runtime::trace("---");
  // Removal has to come first: a game can be in both catalogues under the same id, and removing
  // later would delete its new pictures. If saving then fails, no event is sent.
  removeOldCache();
  if (saveNewCache(download)) dispatchEvent(GameIconManagerEvent());
}

// Uses the cached catalogue as the list of what to delete, so only folders it names are removed,
// and without that file nothing is.
void GameIconManager::removeOldCache() {
  const fs::path catalogueFile = downloadedFolder() / *fileName_;
  std::error_code error;
  if (!fs::is_regular_file(catalogueFile, error)) return;
  runtime::trace("Removing old content...");
  tinyxml2::XMLDocument old;
  std::string text;
  try {
    // If this fails, `text` stays empty and doesn't parse; no folders are removed then, but the
    // catalogue file still is.
    text = util::FileUtility::readTextFromFile(catalogueFile.string());
  } catch (const util::FileUtility::Error& failed) {
    runtime::trace(std::string("NOTE(Belvik): ") + failed.what());
  }
  const XMLElement* games = old.Parse(text.c_str(), text.size()) == tinyxml2::XML_SUCCESS && old.RootElement()
                                ? old.RootElement()->FirstChildElement("Games")
                                : nullptr;
  for (const XMLElement* g = games ? games->FirstChildElement("Game") : nullptr; g; g = g->NextSiblingElement("Game")) {
    const std::string id = attribute(g, "Id");
    if (!isName(id)) {
      traceSkipped(id);
      continue;
    }
    const fs::path folder = downloadedFolder() / id;
    // Looks at a link itself rather than its target, so a dangling link still counts as present
    // and gets removed.
    if (!fs::exists(fs::symlink_status(folder, error))) continue;
    // The removal runs as the first part of the condition and its error is tested after it. One
    // folder that can't be removed doesn't stop the others.
    if (fs::remove_all(folder, error); error)
      runtime::trace("NOTE(Belvik): can't remove " + folder.string() + ": " + error.message());
    else
      runtime::trace("Removed contents of " + id + " directory.");
  }
  // Deleted after the folders, since it is the only record of them: a removal cut short can be
  // taken up again by a later one.
  fs::remove(catalogueFile, error);
  runtime::trace("Removed " + *fileName_ + ".");
  runtime::trace("Removing complete!");
  runtime::trace("---");
}

// The catalogue goes last: a save cut short leaves no catalogue that names
// pictures which are not there.
bool GameIconManager::saveNewCache(const Download& download) {
  // The first file that can't be written ends the save with false, and the catalogue is then not
  // written.
  runtime::trace("Saving downloaded content...");
  const auto save = [](const fs::path& relative, std::span<const std::uint8_t> bytes) {
    const fs::path file = downloadedFolder() / relative;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    try {
      util::FileUtility::writeBytesToFile(bytes, file.string());
    } catch (const util::FileUtility::Error& failed) {
      runtime::trace(std::string("NOTE(Belvik): the more-games cache is not saved: ") + failed.what());
      return false;
    }
    runtime::trace("Saved " + relative.generic_string() + ".");
    return true;
  };
  for (const Download::Entry& entry : download.entries) {
    if (!save(fs::path(entry.id) / "Icon.jpg", entry.icon)) return false;
    if (entry.title && !save(fs::path(entry.id) / "Title.png", *entry.title)) return false;
  }
  const auto* text = reinterpret_cast<const std::uint8_t*>(download.text.data());
  if (!save(*fileName_, std::span(text, download.text.size()))) return false;
  runtime::trace("Saving complete!");
  runtime::trace("---");
  return true;
}

// Hands over exactly `quantity` icons in one call, filled up with blank ones when there are too
// few games. They come in the order in which they are finished, which need not be the order of
// picking. Before init the callback isn't called at all.
void GameIconManager::getMoreGamesIcons(IconsDone callback, int quantity) {
  if (!fileName_) {
    runtime::trace("NOTE(Belvik): more-games icons asked for before init");
    return;
  }
  const auto catalogue = readCatalogue(*fileName_);
  // The ids are the list's texts joined by line breaks and split again, so
  // a list without games gives one empty id.
  std::string joined;
  const XMLElement* list = catalogue->list("MoreGames");
  bool first = true;
  for (const XMLElement* g = list ? list->FirstChildElement("Game") : nullptr; g; g = g->NextSiblingElement("Game")) {
    joined += (first ? "" : "\n") + textOf(g);
    first = false;
  }
  std::vector<std::string> candidates;
  // With an empty list and a quantity of 3, the single empty id gives a blank icon with an empty
  // link, and the other two are default icons with the link "#".
  for (std::size_t start = 0;;) {
    const std::size_t end = joined.find('\n', start);
    candidates.push_back(joined.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Takes out the first entry with this game's own id, so that the game doesn't advertise itself.
  if (gameId_)
    if (const auto own = std::find(candidates.begin(), candidates.end(), *gameId_); own != candidates.end())
      candidates.erase(own);

  if (quantity <= 0) return util::Utility::execute(callback, std::vector<Icon>{});
  auto result = std::make_shared<std::vector<Icon>>();
  const auto finished = [result, callback, quantity](const Icon& icon) {
    result->push_back(icon);
    // Tests for equality, so the callback runs once, when the last icon comes in.
    if (int(result->size()) == quantity) util::Utility::execute(callback, *result);
  };
  for (int i = 0; i < quantity; ++i) {
    if (candidates.empty()) {
      finished(std::make_shared<GameIcon>());
      continue;
    }
    const std::size_t index = pick(candidates.size(), random);
    const std::string id = candidates[index];
    // A picked entry leaves the candidates, so no list entry is used twice.
    candidates.erase(candidates.begin() + std::ptrdiff_t(index));
    buildIcon(catalogue, catalogue->game(id), finished);
  }
}

// Picks one game and loads its icon and then its title picture before calling back. Unlike the
// more-games request, it makes no call when the list is empty, and it doesn't leave out this
// game's own id.
void GameIconManager::getFeaturedGameIcon(IconDone callback) {
  if (!fileName_) {
    runtime::trace("NOTE(Belvik): a featured game asked for before init");
    return;
  }
  const auto catalogue = readCatalogue(*fileName_);
  std::vector<const XMLElement*> candidates;
  const XMLElement* list = catalogue->list("FeaturedGames");
  for (const XMLElement* g = list ? list->FirstChildElement("Game") : nullptr; g; g = g->NextSiblingElement("Game"))
    candidates.push_back(g);
  if (candidates.empty()) return;
  const std::string id = textOf(candidates[pick(candidates.size(), random)]);
  buildIcon(catalogue, catalogue->game(id), [catalogue, id, callback](const Icon& icon) {
    // The id is looked up again so that one the catalogue lacks is never used as a path. Without a
    // title file the icon goes out with its white title.
    const auto file = catalogue->game(id) ? findFile(fs::path(id) / "Title.png") : std::nullopt;
    if (!file) return util::Utility::execute(callback, icon);
    util::FileUtility::readBitmapFromFile(file->string(), [icon, callback](std::shared_ptr<runtime::Bitmap> picture,
                                                                           const std::string& error) {
      if (picture) {
        picture->setSmoothing(true);
        icon->title = std::move(picture);
      } else {
        // An unreadable title picture is traced only; the callback still gets the icon.
        runtime::trace("NOTE(Belvik): " + error);
      }
      util::Utility::execute(callback, icon);
    });
  });
}

}  // namespace quorvel::moreGames
