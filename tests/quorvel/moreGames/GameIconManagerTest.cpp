/*
 * Exercises the more-games icon manager against real files: catalogues and pictures are written
 * into the storage folder, then icons are requested and their links, titles and picture widths
 * checked. Requests answer through callbacks, so the helpers run the background work until an
 * answer arrives. The second fixture replaces the manager's fetch hook with reads from a temporary
 * folder, which lets a whole sync run without a network: version check, downloads, removal of the
 * old cache, saving, event. Both fixtures work on one shared manager, whose init has to come
 * before sync. Pictures are told apart by width, so a test can see which file was read or written.
 */
#include "quorvel/moreGames/GameIconManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "../../runtime/Background.h"
#include "../view/support/MenuFixture.h"
#include "quorvel/moreGames/GameIconManagerEvent.h"
#include "runtime/Files.h"
#include "runtime/Pictures.h"

namespace quorvel::moreGames {
namespace {

namespace fs = std::filesystem;
using core::Platform;

// A catalogue in the storage folder, as a download would have left it.
class GameIconManagerTest : public view::testing::MenuFixture {
 protected:
  // Runs before each test body, since sync throws until init has been called. The name given here
  // is the one download() writes and the icon server offers.
  GameIconManagerTest() { manager().init("moregames.xml"); }
  static GameIconManager& manager() { return GameIconManager::shared(); }

  fs::path downloaded() const { return fs::path(storage.path()) / GameIconManager::DIRECTORY; }
  // The folder is made first because an ofstream does not create one. A second call in the same
  // test truncates and so replaces the earlier catalogue, and the temporary stream is closed by
  // the end of its statement, before the manager can read the file.
  void download(const std::string& xml) {
    fs::create_directories(downloaded());
    std::ofstream(downloaded() / "moregames.xml") << xml;
  }
  // The bytes are PNG whatever the extension of the file name says, even for Icon.jpg. Height is
  // fixed at 2 and the width serves as the picture's mark, so give each picture in a test its own
  // width.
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
    // Answers are counted rather than judged by the icons, so that an empty answer ends the wait
    // too and a doubled one is noticed.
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
    // The game list holds the same four games whatever the arguments are; the ids only decide what
    // the AppStore list offers. An id outside the four, such as "nowhere", thus gives an entry
    // without a game behind it. The Amazon list is fixed to beta, which lets a test tell the two
    // platforms apart.
    std::string xml = "<Other><Version>3</Version><APIVersion>2</APIVersion><Games>";
    for (const char* id : {"alpha", "beta", "gamma", "drelmoor"})
      xml += std::string("<Game Id=\"") + id + "\"><Title text=\"" + id + " title\"/><Icon link=\"Icon.jpg\"/>" +
             "<AppStore link=\"https://apps.example.com/" + id + "\"/><Amazon link=\"amzn://" + id + "\"/></Game>";
    xml += "</Games><MoreGames_AppStore>";
    for (const auto& id : ids) xml += "<Game>" + id + "</Game>";
    xml += "</MoreGames_AppStore><MoreGames_Amazon><Game>beta</Game></MoreGames_Amazon>";
    // By default this element is empty, which means a catalogue without a featured game.
    xml += "<FeaturedGames_AppStore>" + featured + "</FeaturedGames_AppStore></Other>";
    return xml;
  }
};

// Nothing has been downloaded here, so the manager falls back on the installed catalogue. Two
// kinds of blank appear: a catalogue entry without data has an empty link and title, while the
// filler that brings the answer up to the requested quantity has the link "#" and a title of one
// blank.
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
  // Picks are random, so one round proves little: three independent picks out of three differ in 6
  // of 27 cases, and twenty such rounds in a row would come out right about once in 10^13. A
  // repeated pick would leave fewer than three links in the set. The set also hides the order,
  // which depends on which picture is ready first.
  for (int round = 0; round < 20; ++round) {
    std::set<std::string> links;
    for (const auto& icon : request(3)) links.insert(icon->link);
    EXPECT_EQ(links, (std::set<std::string>{"https://apps.example.com/alpha", "https://apps.example.com/beta",
                                            "https://apps.example.com/gamma"}));
  }
  // Neither init nor a new download follows, so the platform must be looked up when the request is
  // made. It decides both the list (only beta) and which store's link is used.
  Platform::init(Platform::AMAZON);
  const auto icons = request(1);
  EXPECT_EQ(icons[0]->link, "amzn://beta");
  EXPECT_EQ(icons[0]->titleText, "beta title");
}

TEST_F(GameIconManagerTest, ThisGamesOwnIdIsLeftOutOnceKnown) {
  download(catalogue({"drelmoor"}));
  EXPECT_EQ(request(1)[0]->link, "https://apps.example.com/drelmoor") << "not known before sync";
  // What counts here is the second argument, which tells the manager its own game id. That id is
  // then no candidate at all, so both icons are "#" fillers, unlike an entry that is kept but has
  // no data, whose link is empty.
  manager().sync("https://icons.example.com/", "drelmoor");
  const auto icons = request(2);
  ASSERT_EQ(icons.size(), 2u);
  for (const auto& icon : icons) EXPECT_EQ(icon->link, "#");
}

TEST_F(GameIconManagerTest, AnIdTheGameListLacksAndAnEmptyListGiveABlankPictureWithAnEmptyLink) {
  // An unknown id still takes up a place in the answer, and an empty list behaves like a list of
  // one empty id. That is why the link is empty in both rounds and not the filler's "#".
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
  // A value just below 1 should pick the last candidate left: gamma out of three (0.99 * 3 = 2.97,
  // index 2), then beta out of two (0.99 * 2 = 1.98, index 1).
  manager().random = [] { return 0.99; };
  const auto icons = request(2);
  ASSERT_EQ(icons.size(), 2u);
  // gamma is read from its file, so beta is ready first.
  EXPECT_EQ(icons[0]->link, "https://apps.example.com/beta");
  EXPECT_EQ(icons[1]->link, "https://apps.example.com/gamma");
  // The blank picture is ICON_SIZE_LARGE wide, so a width of 5 shows that the downloaded file was
  // used.
  EXPECT_EQ(icons[1]->icon->pixels()->width, 5);
  EXPECT_TRUE(icons[1]->icon->smoothing());
}

TEST_F(GameIconManagerTest, ALayoutOneCatalogueReadsTheSharedLists) {
  // Without an APIVersion element the catalogue counts as layout 1, whose lists carry no platform
  // suffix.
  download("<R><Games><Game Id=\"alpha\"><Title link=\"alpha/t.png\" text=\"unused\"/><AppStore link=\"https://a\"/>"
           "</Game></Games><MoreGames><Game>alpha</Game></MoreGames>"
           "<FeaturedGames><Game>alpha</Game></FeaturedGames></R>");
  const auto icons = request(1);
  EXPECT_EQ(icons[0]->link, "https://a");
  EXPECT_EQ(icons[0]->titleText, " ") << "layout 1 titles are pictures";

  // The title picture is looked up under the fixed name Title.png in the game's folder, although
  // the catalogue's link says alpha/t.png. It is added only now, so the featured request has to
  // read the folder afresh.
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
  // With no featured game the callback is not called, so there is nothing to drain for; the test
  // lets some time pass and checks that it stayed silent.
  wait(0.1);
  EXPECT_FALSE(answered);

  // Read as a catalogue without lists: one empty id, then nothing.
  download("<not xml");
  const auto icons = request(2);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0]->link, "");
  EXPECT_EQ(icons[1]->link, "#");
}

// --- A newer catalogue from the icon server -------------------------------------

constexpr const char* kServer = "https://icons.example.com/";

// Gives empty bytes if encoding fails, so the failure shows up later in the test that expected the
// width.
runtime::Bytes pngOf(int width) {
  const auto png = runtime::Pictures::encodePng(runtime::PixelData(width, 2));
  return png ? png.value() : runtime::Bytes();
}

// The icon server is a folder: an address under kServer is the file of that
// relative path, fetched in the background as a download would be.
class CatalogueSyncTest : public GameIconManagerTest {
 protected:
  // The base constructor has already run init, so the hook goes onto an initialised manager.
  CatalogueSyncTest() {
    manager().fetch = [this](const std::string& address, GameIconManager::FetchDone done) {
      const std::string_view base = kServer;
      if (!address.starts_with(base)) return done(runtime::Result<runtime::Bytes>::failure("no server for " + address));
      // Noted before the read, so a file the server lacks is listed as well. An address outside
      // kServer fails at once and is not listed.
      fetched.push_back(address.substr(base.size()));
      runtime::Files::readBytesInBackground(fs::path(server.path()) / address.substr(base.size()), std::move(done));
    };
    heard = manager().addEventListener(GameIconManagerEvent::SYNC, [this](runtime::Event&) { ++syncs; });
  }

  void serve(const std::string& relative, const runtime::Bytes& bytes) {
    server.write(relative, std::string(bytes.begin(), bytes.end()));
  }
  void serveCatalogue(const std::string& xml) { server.write("moregames.xml", xml); }

  // A sync, played out to its end; gives the trace lines it wrote.
  std::vector<std::string> sync() {
    ::testing::internal::CaptureStderr();
    // The capture has to begin first, because the trace lines are written from the start of the
    // sync.
    manager().sync(kServer, "drelmoor");
    // This is all the time a sync gets: the callers check the finished cache, the event count and
    // the fetched list straight afterwards.
    wait(runtime::HeadlessHost::FRAME);
    std::vector<std::string> lines;
    std::istringstream traced(::testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(traced, line);) lines.push_back(line);
    return lines;
  }
  // Compares whole lines, not parts of them. A check that a line is absent therefore holds only as
  // long as its wording matches the manager's exactly.
  static bool traced(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // Gives -1 both for a file that cannot be read and for one that cannot be decoded; the empty
  // failure joins the two cases.
  int width(const fs::path& file) const {
    const auto read = runtime::Files::readBytes(file);
    const auto pixels = read ? runtime::Pictures::decode(read.value()) : runtime::Result<runtime::SharedPixels>::failure("");
    return pixels ? pixels.value()->width : -1;
  }

  // A layout-2 catalogue of that version whose games have the given ids, each
  // with its icon at ID/icon.png, all offered on the AppStore.
  static std::string newer(const std::string& version, const std::vector<std::string>& ids) {
    // Ids go into the text as they are, also into the picture links, so an id with slashes or dots
    // reaches the manager unchanged. The title link is there to show that layout 2 does not fetch
    // it.
    std::string xml = "<Other><Version>" + version + "</Version><APIVersion>2</APIVersion><Games>";
    for (const auto& id : ids)
      xml += "<Game Id=\"" + id + "\"><Title text=\"" + id + "\" link=\"" + id + "/title.png\"/><Icon link=\"" + id +
             "/icon.png\"/><AppStore link=\"https://apps.example.com/" + id + "\"/></Game>";
    xml += "</Games><MoreGames_AppStore>";
    for (const auto& id : ids) xml += "<Game>" + id + "</Game>";
    return xml + "</MoreGames_AppStore></Other>";
  }

  quorvel::testing::TempDirectory server;
  std::vector<std::string> fetched;
  int syncs = 0;
  runtime::Listener heard;
};

TEST_F(CatalogueSyncTest, ANewerCatalogueReplacesTheCacheWithItsPicturesAndFiresSync) {
  download(catalogue({"alpha"}));  // version 3: alpha, beta, gamma and drelmoor
  // The old widths 5 and 6 differ from the served 11 and 13, so a picture left over from the old
  // cache would be recognised.
  downloadPicture("alpha", "Icon.jpg", 5);
  downloadPicture("gamma", "Title.png", 6);
  const std::string xml = newer("4", {"alpha", "delta"});
  serveCatalogue(xml);
  serve("alpha/icon.png", pngOf(11));
  serve("delta/icon.png", pngOf(13));

  const auto lines = sync();
  EXPECT_EQ(syncs, 1);
  // Comparing the whole trace fixes the order of the phases: everything is downloaded before
  // anything is removed, and saving comes last. Beta and drelmoor are in the old catalogue but
  // have no folder, so no removal is reported for them. The served icon.png is saved as Icon.jpg.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "New version of XML available.", "Old version: 3", "New version: 4",
                       "Downloading new content...", std::string("Downloaded ") + kServer + "alpha/icon.png.",
                       std::string("Downloaded ") + kServer + "delta/icon.png.", "Downloading complete!", "---",
                       "Removing old content...", "Removed contents of alpha directory.",
                       "Removed contents of gamma directory.", "Removed moregames.xml.", "Removing complete!", "---",
                       "Saving downloaded content...", "Saved alpha/Icon.jpg.", "Saved delta/Icon.jpg.",
                       "Saved moregames.xml.", "Saving complete!", "---"}));
  EXPECT_EQ(fetched, (std::vector<std::string>{"moregames.xml", "alpha/icon.png", "delta/icon.png"}))
      << "one after the other; no title pictures with layout 2";
  EXPECT_EQ(width(downloaded() / "alpha" / "Icon.jpg"), 11);
  EXPECT_EQ(width(downloaded() / "delta" / "Icon.jpg"), 13);
  EXPECT_FALSE(fs::exists(downloaded() / "gamma")) << "a game the new catalogue lacks leaves no folder";
  EXPECT_EQ(runtime::Files::readText(downloaded() / "moregames.xml").value(), xml);

  // Picks the last of the two offered games, delta, which only the new catalogue knows. The
  // request follows without another init, so the saved catalogue is in use right after the sync.
  manager().random = [] { return 0.99; };
  const auto icons = request(1);
  EXPECT_EQ(icons[0]->link, "https://apps.example.com/delta");
  EXPECT_EQ(icons[0]->icon->pixels()->width, 13);
}

TEST_F(CatalogueSyncTest, OnlyAGreaterReleaseNumberIsDownloaded) {
  // Versions compare as numbers: 10 beats 9, though as text "10" sorts before "9". An equal,
  // smaller, empty or non-numeric offer changes nothing, while a current version that is not a
  // number gives way even to 0.
  struct Case {
    const char* current;  // the downloaded catalogue's version; none: the installed one, 0
    const char* offered;
    bool replaced;
  } cases[] = {
      {nullptr, "1", true}, {"9", "10", true}, {"3", "3", false}, {"3", "2", false},
      {"3", "three", false}, {"3", "", false}, {"x", "0", true},
  };
  serve("alpha/icon.png", pngOf(3));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.current ? c.current : "installed") + " / " + c.offered);
    // The cases share one fixture, so the previous round's catalogue and picture must go;
    // otherwise the installed version would not be the one compared, and an old Icon.jpg would
    // pass for a new one.
    fs::remove_all(downloaded());
    if (c.current) download("<Other><Version>" + std::string(c.current) + "</Version></Other>");
    serveCatalogue(newer(c.offered, {"alpha"}));
    syncs = 0;
    const auto lines = sync();
    EXPECT_EQ(syncs, c.replaced ? 1 : 0);
    EXPECT_EQ(traced(lines, "XML is up to date."), !c.replaced);
    EXPECT_EQ(fs::exists(downloaded() / "alpha" / "Icon.jpg"), c.replaced);
  }
}

TEST_F(CatalogueSyncTest, ALayoutOneCatalogueBringsTitlePicturesToo) {
  // Where a picture lies on the server has no bearing on where it is saved: t/alpha.png becomes
  // alpha/Title.png and i/alpha.png becomes alpha/Icon.jpg. The catalogue has no lists, so
  // pictures are fetched for the games themselves, offered or not.
  serveCatalogue("<R><Version>1</Version><Games><Game Id=\"alpha\"><Title link=\"t/alpha.png\"/>"
                 "<Icon link=\"i/alpha.png\"/></Game></Games></R>");
  serve("t/alpha.png", pngOf(7));
  serve("i/alpha.png", pngOf(8));
  const auto lines = sync();
  EXPECT_EQ(syncs, 1);
  EXPECT_TRUE(traced(lines, "Saved alpha/Title.png."));
  EXPECT_EQ(width(downloaded() / "alpha" / "Title.png"), 7);
  EXPECT_EQ(width(downloaded() / "alpha" / "Icon.jpg"), 8);
}

TEST_F(CatalogueSyncTest, AFailedDownloadLeavesTheOldCacheAsItWas) {
  const std::string old = catalogue({"alpha"});
  download(old);
  downloadPicture("alpha", "Icon.jpg", 5);
  // The failure comes at the second of three pictures. Alpha's new icon has arrived by then, yet
  // its old file of width 5 must stay, and omega must not be asked for.
  serveCatalogue(newer("9", {"alpha", "delta", "omega"}));
  serve("alpha/icon.png", pngOf(11));  // delta's icon is missing
  const auto lines = sync();
  EXPECT_EQ(syncs, 0);
  EXPECT_EQ(fetched, (std::vector<std::string>{"moregames.xml", "alpha/icon.png", "delta/icon.png"}))
      << "the downloads stop at the failure";
  EXPECT_FALSE(traced(lines, "Removing old content..."));
  EXPECT_EQ(runtime::Files::readText(downloaded() / "moregames.xml").value(), old);
  EXPECT_EQ(width(downloaded() / "alpha" / "Icon.jpg"), 5);
  EXPECT_FALSE(fs::exists(downloaded() / "delta"));

  // The list grows over the whole test, so it is emptied before the second case, in which the
  // catalogue itself cannot be fetched and the sync ends after that one request.
  fetched.clear();
  fs::remove(fs::path(server.path()) / "moregames.xml");
  sync();
  EXPECT_EQ(fetched, std::vector<std::string>{"moregames.xml"});
  EXPECT_EQ(syncs, 0);
}

// --- Hostile catalogues: an id names a folder, never a path -----------------------

TEST(GameIconManagerNames, AnIdIsAPlainName) {
  // Single dots inside a name and a leading hyphen are allowed. Refused are the empty name, names
  // made of dots only, either kind of slash, and two dots in a row anywhere, even in "x..y".
  for (const std::string_view id : {"alpha", "my.game", "loading_2", "-x"}) EXPECT_TRUE(GameIconManager::isName(id)) << id;
  for (const std::string_view id : {"", ".", "..", "...", "../x", "a/b", "/abs", "a\\b", "x..y", "dir/"})
    EXPECT_FALSE(GameIconManager::isName(id)) << id;
  // The length is given because a view made from the literal alone would end at the zero byte and
  // test just "a", which is a valid name.
  EXPECT_FALSE(GameIconManager::isName(std::string_view("a\0b", 3)));
}

TEST_F(CatalogueSyncTest, AGameWhoseIdIsAPathShowsNoFileOfThatPath) {
  const fs::path outside = fs::path(storage.path()) / "outside";
  fs::create_directories(outside);
  runtime::Files::writeBytes(outside / "Icon.jpg", pngOf(9));
  // The absolute id is a case of its own: fs::path's / operator drops its left side when the right
  // side is absolute, so merely joining it to the cache folder would not keep it inside.
  for (const std::string& id : std::vector<std::string>{"../outside", outside.string()}) {
    SCOPED_TRACE(id);
    download("<R><APIVersion>2</APIVersion><Games><Game Id=\"" + id + "\"><AppStore link=\"https://evil\"/></Game>"
             "</Games><MoreGames_AppStore><Game>" + id + "</Game></MoreGames_AppStore></R>");
    ::testing::internal::CaptureStderr();
    const auto icons = request(1);
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->icon->pixels()->width, GameIcon::ICON_SIZE_LARGE) << "the picture outside is not read";
    EXPECT_EQ(icons[0]->link, "") << "the entry is skipped";
    EXPECT_NE(log.find("more-games entry skipped: its id \"" + id + "\" is not a name"), std::string::npos) << log;
  }
}

TEST_F(CatalogueSyncTest, ANewerCatalogueWritesNothingOutsideTheCacheFolder) {
  const fs::path absolute = fs::path(storage.path()) / "absolute";
  // Only "ok" is a plain name. The refused entries stand on both sides of it, so the sync must
  // skip them one by one and still finish.
  serveCatalogue(newer("1", {"../evil", absolute.string(), "ok", "a/b", ".", ".."}));
  for (const char* id : {"evil", "ok", "a/b"}) serve(std::string(id) + "/icon.png", pngOf(4));
  serve("absolute/icon.png", pngOf(4));
  const auto lines = sync();
  EXPECT_EQ(syncs, 1);
  // Fetches are noted before the file is read, so an address missing here was not asked for at
  // all.
  EXPECT_EQ(fetched, (std::vector<std::string>{"moregames.xml", "ok/icon.png"}));
  EXPECT_TRUE(traced(lines, "NOTE(Belvik): more-games entry skipped: its id \"../evil\" is not a name"));
  std::vector<std::string> cache;
  // The listing covers the whole cache, so an unexpected file fails the test as well. It is sorted
  // because directory iteration has no defined order, and generic_string gives forward slashes on
  // each platform.
  for (const auto& entry : fs::recursive_directory_iterator(downloaded()))
    cache.push_back(fs::relative(entry.path(), downloaded()).generic_string());
  std::sort(cache.begin(), cache.end());
  EXPECT_EQ(cache, (std::vector<std::string>{"moregames.xml", "ok", "ok/Icon.jpg"}));
  EXPECT_FALSE(fs::exists(fs::path(storage.path()) / "evil"));
  EXPECT_FALSE(fs::exists(absolute));
}

TEST_F(CatalogueSyncTest, RemovingTheOldCacheDeletesNothingOutsideIt) {
  const fs::path victim = fs::path(storage.path()) / "victim";
  const fs::path absolute = fs::path(storage.path()) / "absolute";
  for (const fs::path& folder : {victim, absolute}) {
    fs::create_directories(folder);
    runtime::Files::writeText(folder / "keep.txt", "mine");
  }
  // Removal goes by the ids of the old catalogue, so this time the path-like ids stand there.
  // Alpha comes last to show that an ordinary game is still removed after the skipped ones.
  std::string old = "<R><Version>1</Version><Games>";
  for (const std::string& id : std::vector<std::string>{"..", ".", "../victim", absolute.string(), "alpha"})
    old += "<Game Id=\"" + id + "\"/>";
  download(old + "</Games></R>");
  downloadPicture("alpha", "Icon.jpg", 5);
  serveCatalogue(newer("2", {"ok"}));
  serve("ok/icon.png", pngOf(4));
  const auto lines = sync();
  EXPECT_EQ(syncs, 1);
  EXPECT_TRUE(traced(lines, "Removed contents of alpha directory."));
  EXPECT_TRUE(fs::exists(victim / "keep.txt"));
  EXPECT_TRUE(fs::exists(absolute / "keep.txt"));
  EXPECT_TRUE(fs::exists(downloaded() / "ok" / "Icon.jpg"));
  EXPECT_FALSE(fs::exists(downloaded() / "alpha"));
}

TEST_F(GameIconManagerTest, SyncNeedsInit) {
  // Undoes the init made by the fixture's constructor.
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
