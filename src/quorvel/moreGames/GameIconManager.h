#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorvel/moreGames/GameIcon.h"
#include "runtime/EventDispatcher.h"

namespace quorvel::moreGames {

// The one catalogue of the publisher's other games: reads the catalogue file
// (a downloaded copy in the storage folder wins over the one installed with
// the game) anew for every request and hands out icons of games picked at
// random. A game's pictures come from its folder beside the catalogue, the
// downloaded one first. This edition never downloads a newer catalogue.
class GameIconManager : public runtime::EventDispatcher {
 public:
  using Icon = std::shared_ptr<GameIcon>;
  using IconsDone = std::function<void(const std::vector<Icon>& icons)>;
  using IconDone = std::function<void(const Icon& icon)>;

  static constexpr const char* DIRECTORY = "IconsForOtherGames";

  static GameIconManager& shared();

  // The catalogue's file name; must come before the first request.
  void init(const std::string& fileName);
  // Keeps the icon server's address and this game's id, which no request
  // offers. Throws when init has not run.
  void sync(const std::string& baseAddress, const std::string& gameId);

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
  GameIconManager() = default;

  std::optional<std::string> fileName_;
  std::string baseAddress_;
  std::optional<std::string> gameId_;
};

}  // namespace quorvel::moreGames
