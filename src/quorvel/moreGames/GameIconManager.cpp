#include "quorvel/moreGames/GameIconManager.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "quorvel/core/Platform.h"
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
  std::error_code error;
  for (const fs::path& folder : {downloadedFolder(), installedFolder()})
    if (fs::is_regular_file(folder / relative, error)) return folder / relative;
  return std::nullopt;
}

std::string textOf(const XMLElement* element) {
  const char* text = element ? element->GetText() : nullptr;
  return text ? text : "";
}

std::string attribute(const XMLElement* element, const char* name) {
  const char* value = element ? element->Attribute(name) : nullptr;
  return value ? value : "";
}

// One parsed catalogue, kept alive by every icon still being built from it.
struct Catalogue {
  tinyxml2::XMLDocument document;
  const XMLElement* root = nullptr;
  int layoutVersion = 1;

  const XMLElement* child(const std::string& name) const { return root ? root->FirstChildElement(name.c_str()) : nullptr; }

  const XMLElement* game(const std::string& id) const {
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
  if (const XMLElement* version = catalogue->child("APIVersion")) {
    try {
      catalogue->layoutVersion = std::stoi(textOf(version));
    } catch (const std::exception&) {
      runtime::trace("NOTE(Belvik): the more-games catalogue's APIVersion is no number: \"" + textOf(version) + "\"");
    }
  }
  return catalogue;
}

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
  icon->link = attribute(game ? game->FirstChildElement(core::Platform::platform().value_or("").c_str()) : nullptr, "link");
  if (catalogue->layoutVersion > 1) icon->titleText = attribute(game ? game->FirstChildElement("Title") : nullptr, "text");
  const auto file = game ? findFile(fs::path(attribute(game, "Id")) / "Icon.jpg") : std::nullopt;
  if (!file) return done(icon);
  util::FileUtility::readBitmapFromFile(file->string(), [catalogue, icon, done](std::shared_ptr<runtime::Bitmap> picture,
                                                                               const std::string& error) {
    if (picture) {
      picture->setSmoothing(true);
      icon->icon = std::move(picture);
    } else {
      runtime::trace("NOTE(Belvik): " + error);
    }
    done(icon);
  });
}

}  // namespace

GameIconManager& GameIconManager::shared() {
  static GameIconManager* instance = new GameIconManager();  // lives for the run
  return *instance;
}

void GameIconManager::init(const std::string& fileName) { fileName_ = fileName; }

void GameIconManager::sync(const std::string& baseAddress, const std::string& gameId) {
  if (!fileName_) throw std::logic_error("Call init before sync!");
  baseAddress_ = baseAddress;
  gameId_ = gameId;
  // A newer catalogue would be fetched from the icon server here; this
  // edition sends no request, so the installed catalogue stays in use.
}

void GameIconManager::reset() {
  fileName_.reset();
  baseAddress_.clear();
  gameId_.reset();
  random = nullptr;
}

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
  for (std::size_t start = 0;;) {
    const std::size_t end = joined.find('\n', start);
    candidates.push_back(joined.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (gameId_)
    if (const auto own = std::find(candidates.begin(), candidates.end(), *gameId_); own != candidates.end())
      candidates.erase(own);

  if (quantity <= 0) return util::Utility::execute(callback, std::vector<Icon>{});
  auto result = std::make_shared<std::vector<Icon>>();
  const auto finished = [result, callback, quantity](const Icon& icon) {
    result->push_back(icon);
    if (int(result->size()) == quantity) util::Utility::execute(callback, *result);
  };
  for (int i = 0; i < quantity; ++i) {
    if (candidates.empty()) {
      finished(std::make_shared<GameIcon>());
      continue;
    }
    const std::size_t index = pick(candidates.size(), random);
    const std::string id = candidates[index];
    candidates.erase(candidates.begin() + std::ptrdiff_t(index));
    buildIcon(catalogue, catalogue->game(id), finished);
  }
}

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
    const auto file = catalogue->game(id) ? findFile(fs::path(id) / "Title.png") : std::nullopt;
    if (!file) return util::Utility::execute(callback, icon);
    util::FileUtility::readBitmapFromFile(file->string(), [icon, callback](std::shared_ptr<runtime::Bitmap> picture,
                                                                           const std::string& error) {
      if (picture) {
        picture->setSmoothing(true);
        icon->title = std::move(picture);
      } else {
        runtime::trace("NOTE(Belvik): " + error);
      }
      util::Utility::execute(callback, icon);
    });
  });
}

}  // namespace quorvel::moreGames
