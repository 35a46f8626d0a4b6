#include "quorvel/moreGames/GameIconManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "../../runtime/Background.h"
#include "../view/support/MenuFixture.h"
#include "runtime/Pictures.h"

namespace quorvel::moreGames {
namespace {

namespace fs = std::filesystem;
using core::Platform;

// A catalogue in the storage folder, as a download would have left it.
class GameIconManagerTest : public view::testing::MenuFixture {
 protected:
  GameIconManagerTest() {
    manager().reset();
    manager().init("moregames.xml");
  }
  ~GameIconManagerTest() override {
    manager().reset();
    Platform::init(Platform::APP_STORE);
  }
  static GameIconManager& manager() { return GameIconManager::shared(); }

  fs::path downloaded() const { return fs::path(storage.path()) / GameIconManager::DIRECTORY; }
  void download(const std::string& xml) {
    fs::create_directories(downloaded());
    std::ofstream(downloaded() / "moregames.xml") << xml;
  }
  void downloadPicture(const std::string& id, const std::string& file, int width) {
    fs::create_directories(downloaded() / id);
    runtime::PixelData pixels(width, 2);
    const auto png = runtime::Pictures::encodePng(pixels);
    ASSERT_TRUE(png);
    std::ofstream(downloaded() / id / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.value().data()), std::streamsize(png.value().size()));
  }

  // The icons of one request, once they are all ready.
  std::vector<GameIconManager::Icon> request(int quantity) {
    std::vector<GameIconManager::Icon> icons;
    int calls = 0;
    manager().getMoreGamesIcons(
        [&](const std::vector<GameIconManager::Icon>& got) {
          icons = got;
          ++calls;
        },
        quantity);
    EXPECT_TRUE(testsupport::drainUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    return icons;
  }

  // A layout-2 catalogue whose AppStore list holds these ids.
  static std::string catalogue(const std::vector<std::string>& ids, const std::string& featured = "") {
    std::string xml = "<Other><Version>3</Version><APIVersion>2</APIVersion><Games>";
    for (const char* id : {"alpha", "beta", "gamma", "drelmoor"})
      xml += std::string("<Game Id=\"") + id + "\"><Title text=\"" + id + " title\"/><Icon link=\"Icon.jpg\"/>" +
             "<AppStore link=\"https://apps.example.com/" + id + "\"/><Amazon link=\"amzn://" + id + "\"/></Game>";
    xml += "</Games><MoreGames_AppStore>";
    for (const auto& id : ids) xml += "<Game>" + id + "</Game>";
    xml += "</MoreGames_AppStore><MoreGames_Amazon><Game>beta</Game></MoreGames_Amazon>";
    xml += "<FeaturedGames_AppStore>" + featured + "</FeaturedGames_AppStore></Other>";
    return xml;
  }
};

TEST_F(GameIconManagerTest, TheShippedCatalogueOffersOnlyBlankPlaceholders) {
  const auto icons = request(2);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0]->link, "") << "the placeholder game has no store link";
  EXPECT_EQ(icons[0]->titleText, "");
  EXPECT_EQ(icons[0]->icon->pixels()->width, GameIcon::ICON_SIZE_LARGE);
  EXPECT_EQ(icons[1]->link, "#") << "one candidate only: the second is the blank icon";
  EXPECT_EQ(icons[1]->titleText, " ");
}

TEST_F(GameIconManagerTest, ADownloadedCatalogueWinsAndPicksNeverRepeatWithinARequest) {
  download(catalogue({"alpha", "beta", "gamma"}));
  for (int round = 0; round < 20; ++round) {
    std::set<std::string> links;
    for (const auto& icon : request(3)) links.insert(icon->link);
    EXPECT_EQ(links, (std::set<std::string>{"https://apps.example.com/alpha", "https://apps.example.com/beta",
                                            "https://apps.example.com/gamma"}));
  }
  Platform::init(Platform::AMAZON);
  const auto icons = request(1);
  EXPECT_EQ(icons[0]->link, "amzn://beta");
  EXPECT_EQ(icons[0]->titleText, "beta title");
}

TEST_F(GameIconManagerTest, ThisGamesOwnIdIsLeftOutOnceKnown) {
  download(catalogue({"drelmoor"}));
  EXPECT_EQ(request(1)[0]->link, "https://apps.example.com/drelmoor") << "not known before sync";
  manager().sync("https://icons.example.com/", "drelmoor");
  const auto icons = request(2);
  ASSERT_EQ(icons.size(), 2u);
  for (const auto& icon : icons) EXPECT_EQ(icon->link, "#");
}

TEST_F(GameIconManagerTest, AnIdTheGameListLacksAndAnEmptyListGiveABlankPictureWithAnEmptyLink) {
  for (const auto& ids : {std::vector<std::string>{"nowhere"}, std::vector<std::string>{}}) {
    download(catalogue(ids));
    const auto icons = request(1);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->link, "");
    EXPECT_EQ(icons[0]->icon->pixels()->width, GameIcon::ICON_SIZE_LARGE);
  }
}

TEST_F(GameIconManagerTest, PicksFollowTheRandomSourceAndPicturesAreReadFromTheGamesFolder) {
  download(catalogue({"alpha", "beta", "gamma"}));
  downloadPicture("gamma", "Icon.jpg", 5);
  manager().random = [] { return 0.99; };
  const auto icons = request(2);
  ASSERT_EQ(icons.size(), 2u);
  // gamma is read from its file, so beta is ready first.
  EXPECT_EQ(icons[0]->link, "https://apps.example.com/beta");
  EXPECT_EQ(icons[1]->link, "https://apps.example.com/gamma");
  EXPECT_EQ(icons[1]->icon->pixels()->width, 5);
  EXPECT_TRUE(icons[1]->icon->smoothing());
}

TEST_F(GameIconManagerTest, ALayoutOneCatalogueReadsTheSharedLists) {
  download("<R><Games><Game Id=\"alpha\"><Title link=\"alpha/t.png\" text=\"unused\"/><AppStore link=\"https://a\"/>"
           "</Game></Games><MoreGames><Game>alpha</Game></MoreGames>"
           "<FeaturedGames><Game>alpha</Game></FeaturedGames></R>");
  const auto icons = request(1);
  EXPECT_EQ(icons[0]->link, "https://a");
  EXPECT_EQ(icons[0]->titleText, " ") << "layout 1 titles are pictures";

  downloadPicture("alpha", "Title.png", 7);
  GameIconManager::Icon featured;
  manager().getFeaturedGameIcon([&](const GameIconManager::Icon& icon) { featured = icon; });
  ASSERT_TRUE(testsupport::drainUntil([&] { return featured != nullptr; }));
  EXPECT_EQ(featured->link, "https://a");
  EXPECT_EQ(featured->title->pixels()->width, 7);
}

TEST_F(GameIconManagerTest, NoFeaturedGameNoAnswerAndBadFilesGiveBlankIcons) {
  download(catalogue({"alpha"}));
  bool answered = false;
  manager().getFeaturedGameIcon([&](const GameIconManager::Icon&) { answered = true; });
  wait(0.1);
  EXPECT_FALSE(answered);

  // Read as a catalogue without lists: one empty id, then nothing.
  download("<not xml");
  const auto icons = request(2);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0]->link, "");
  EXPECT_EQ(icons[1]->link, "#");
}

TEST_F(GameIconManagerTest, SyncNeedsInit) {
  manager().reset();
  try {
    manager().sync("https://icons.example.com/", "drelmoor");
    ADD_FAILURE() << "accepted";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Call init before sync!");
  }
}

}  // namespace
}  // namespace quorvel::moreGames
