#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorvel/moreGames/GameIcon.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Files.h"
#include "runtime/Result.h"

namespace quorvel::moreGames {

// The one catalogue of the publisher's other games: reads the catalogue file
// (a downloaded copy in the storage folder wins over the one installed with
// the game) anew for every request and hands out icons of games picked at
// random. A game's pictures come from its folder beside the catalogue, the
// downloaded one first.
//
// A newer catalogue from the icon server replaces the downloaded copy with
// the pictures of all its games, and "sync" fires (GameIconManagerEvent).
// A game's id names its folder: an entry whose id is not a plain name (see
// isName) is skipped with a trace, so no catalogue reaches a file outside
// the game's folders. This edition fetches nothing from the icon server.
class GameIconManager : public runtime::EventDispatcher {
 public:
  using Icon = std::shared_ptr<GameIcon>;
  using IconsDone = std::function<void(const std::vector<Icon>& icons)>;
  using IconDone = std::function<void(const Icon& icon)>;

  static constexpr const char* DIRECTORY = "IconsForOtherGames";

  static GameIconManager& shared();

  // Fetches one file of the icon server by its address and hands over its
  // bytes or the error, later, on the main thread.
  using FetchDone = std::function<void(runtime::Result<runtime::Bytes> file)>;
  using Fetch = std::function<void(const std::string& address, FetchDone done)>;

  // The catalogue's file name; must come before the first request.
  void init(const std::string& fileName);
  // Keeps the icon server's address and this game's id (left out of the
  // offered games), then asks the server for its catalogue (the address and
  // the catalogue's file name) when there is a way to fetch it. A catalogue
  // with a greater Version replaces the downloaded one, pictures and all.
  // Throws when init has not run.
  void sync(const std::string& baseAddress, const std::string& gameId);

  // How files come from the icon server; none in this edition, so sync
  // sends no request.
  Fetch fetch;

  // Whether a game id can name a folder: not empty, not "." or "..", and
  // without "/", "\\", ".." or NUL anywhere.
  static bool isName(std::string_view id);

  // Calls back once with `quantity` icons, blank ones where the catalogue
  // has too few games; in the order they were ready.
  void getMoreGamesIcons(IconsDone callback, int quantity = 2);
  // Calls back with one featured game's icon and title, or never when the
  // catalogue features none.
  void getFeaturedGameIcon(IconDone callback);

  // Gives reals in [0, 1) for the picks (tests); empty: the system's source.
  std::function<double()> random;

  // Back to a manager before init (tests).
  void reset();

 private:
  struct Download;

  GameIconManager() = default;

  void receiveCatalogue(const std::string& text);
  void downloadNext(const std::shared_ptr<Download>& download);
  // Fetches the file and hands its bytes on; a failed fetch is traced and
  // ends there.
  void fetchFile(const std::string& address, std::function<void(runtime::Bytes bytes)> then);
  void finishDownload(const Download& download);
  void removeOldCache();
  bool saveNewCache(const Download& download);

  std::optional<std::string> fileName_;
  std::string baseAddress_;
  std::optional<std::string> gameId_;
};

}  // namespace quorvel::moreGames
