#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Artgen.h"
#include "SceneData.h"
#include "quorvel/util/packageFormats/PictureDecoder.h"

using quorvel::util::packageFormats::PictureDecoder;

namespace {

// Both directories are macros that have to be defined when this is compiled.
const std::string testDir = DRELMOOR_TEST_DIR;
const std::string buildDir = DRELMOOR_BUILD_DIR;
// The tests that draw need this font to be installed at exactly this path.
const std::string fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::string readText(const std::string& path) {
  // A file that can't be opened gives an empty string and no error, so a wrong path shows up only
  // in what the caller does with the text.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<scenegen::Document> laidOut(const std::string& file) {
  auto documents = scenegen::parseScenes(readText(file), file);
  // The layout has to run before the documents are used: expectedPictures, for one, reads each
  // image's size without checking that it is there.
  for (auto& d : documents) scenegen::applyPlaceholderLayout(d);
  return documents;
}

// Every entry of a package, decoded.
std::map<std::string, runtime::SharedPixels> entries(const std::string& path) {
  std::map<std::string, runtime::SharedPixels> out;
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  // An archive that can't be opened gives an empty map, which the callers notice as missing names.
  if (!archive) return out;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
    // The label list lies beside the pictures and isn't one, so it would fail to decode.
    if (stat.name == std::string(artgen::labelListName)) continue;
    // The size is that of the unpacked entry, so a single read fetches all of it.
    std::vector<std::uint8_t> bytes(stat.size);
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
    zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    std::string error;
    // The entry is kept whatever comes of the decoding, so that the test can name a picture that
    // doesn't decode.
    out[stat.name] = PictureDecoder::decode(bytes, error);
  }
  // The archive was only read, so it is closed without writing anything back.
  zip_discard(archive);
  return out;
}

struct Size {
  int width, height;
  bool operator==(const Size&) const = default;
};

// What the documents need, worked out apart from the tool: the size of the
// image each asset is named after, else of the first image that shows it.
std::map<std::string, Size> expectedPictures(const std::vector<scenegen::Document>& documents) {
  // Two maps keep the rule simple: sizes of images that an asset is named after, and sizes of
  // images that only borrow it. In both, emplace keeps the first size met and ignores later ones.
  std::map<std::string, Size> out, borrowed;
  for (const auto& d : documents)
    for (const auto& o : d.objects) {
      if (o.kind != scenegen::Kind::Image) continue;
      // A picture has whole pixels, so a size of 40.2 by 30 becomes 41 by 30.
      const Size size{int(std::ceil(o.size->x)), int(std::ceil(o.size->y))};
      if (o.asset.empty() || o.asset == d.name + "_" + o.name)
        out.emplace(d.name + "_" + o.name + ".png", size);
      else
        borrowed.emplace(o.asset + ".png", size);
    }
  out.merge(borrowed);  // only those no image is named after
  return out;
}

std::uint32_t pixel(const runtime::PixelData& p, int x, int y) {
  const std::uint8_t* px = p.at(x, y);
  // The first channel goes to the top byte and alpha to the lowest, so whole pixels compare as one
  // number. Widening before the shift matters: a byte would be promoted to a signed int, which a
  // shift by 24 can overflow.
  return std::uint32_t(px[0]) << 24 | std::uint32_t(px[1]) << 16 | std::uint32_t(px[2]) << 8 | px[3];
}

class TempDir {
 public:
  // The process number keeps test programs that run at the same time apart. Within one program the
  // path is the same each time, so two of these alive at once would share a directory, and the
  // first to go would delete it for both.
  TempDir() : path_(std::filesystem::temp_directory_path() / ("artgen-test-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string file(const std::string& name, const std::string& text = "") const {
    const auto path = (path_ / name).string();
    // Without text nothing is written and only the path is made, which is how the tests name files
    // that must not exist.
    if (!text.empty()) std::ofstream(path, std::ios::binary) << text;
    return path;
  }

 private:
  std::filesystem::path path_;
};

// Every package that the build makes, with the scene files it is drawn
// from: the test scenes', and those of the game.
std::map<std::string, std::vector<std::string>> builtPackages() {
  std::map<std::string, std::vector<std::string>> out = {
      {buildDir + "/tests/Data/Rooms/ArtTestRoom.zip", {testDir + "/data/scenes/ArtTestRoom.scene"}},
      {buildDir + "/tests/Data/Menu.zip", {testDir + "/data/scenes/ArtTestScreens.scene"}},
  };
  // The game's packages are derived from the names of its scene files. HeadsUp and Screens share
  // Menu.zip, each file whose name begins with Room has a package of its own, and other scene
  // files are passed over.
  for (const auto& entry : std::filesystem::directory_iterator(testDir + "/../data/scenes")) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() != ".scene") continue;
    if (stem == "HeadsUp" || stem == "Screens") out[buildDir + "/Data/Menu.zip"].push_back(entry.path().string());
    if (stem.starts_with("Room")) out[buildDir + "/Data/Rooms/" + stem + ".zip"].push_back(entry.path().string());
  }
  return out;
}

TEST(ArtgenTest, BuiltPackagesHoldExactlyTheDocumentsPicturesAtTheirLayoutSizes) {
  for (const auto& [package, scenes] : builtPackages()) {
    SCOPED_TRACE(package);
    std::vector<scenegen::Document> documents;
    for (const std::string& scene : scenes) {
      auto more = laidOut(scene);
      // The scenes of a package are put together before the sizes are worked out, because an image
      // in one file can borrow an asset named after an image in another.
      documents.insert(documents.end(), more.begin(), more.end());
    }
    const auto expected = expectedPictures(documents);
    const auto actual = entries(package);
    // Maps are sorted by name, so both lists come out in the same order, and comparing names first
    // shows what is missing or left over.
    std::vector<std::string> expectedNames, actualNames;
    for (const auto& [name, size] : expected) expectedNames.push_back(name);
    for (const auto& [name, pixels] : actual) actualNames.push_back(name);
    EXPECT_EQ(actualNames, expectedNames);
    for (const auto& [name, pixels] : actual) {
      // The size check below reads through this pointer, so a picture that didn't decode must end
      // the test.
      ASSERT_TRUE(pixels) << name << " does not decode";
      // A picture that nobody expects has already failed the comparison of names, and it has no
      // size to be held to.
      if (const auto want = expected.find(name); want != expected.end()) {
        EXPECT_EQ((Size{pixels->width, pixels->height}), want->second) << name;
      }
    }
  }
}

TEST(ArtgenTest, BackgroundFillsTheSceneAndAnObjectKeepsItsColourAcrossScenes) {
  const auto pictures = entries(buildDir + "/tests/Data/Rooms/ArtTestRoom.zip");
  const auto& background = *pictures.at("ArtTestRoomMain_background.png");
  // The last pixel of a picture of 1036 by 720 is at 1035, 719; with both far corners opaque, the
  // background reaches from edge to edge.
  EXPECT_EQ((Size{background.width, background.height}), (Size{1036, 720}));
  EXPECT_EQ(background.at(0, 0)[3], 255);
  EXPECT_EQ(background.at(1035, 719)[3], 255);
  // Just inside the border, above the label: the fill colour.
  auto fill = [&](const std::string& name) {
    const auto& p = *pictures.at(name);
    return pixel(p, p.width / 2, 3);
  };
  // Both documents have a key, and it must look the same in each. The two states of the dial are
  // different pictures and must be told apart by their fill.
  EXPECT_EQ(fill("ArtTestRoomMain_key.png"), fill("ArtTestRoomItems_key.png"));
  EXPECT_NE(fill("ArtTestRoomMain_key.png"), fill("ArtTestRoomMain_dial_s1.png"));
  EXPECT_NE(fill("ArtTestRoomMain_dial_s1.png"), fill("ArtTestRoomMain_dial_s2.png"));
}

// An object's picture: size, words and colour key.
artgen::Asset picture(int width, int height, const std::string& label, const std::string& key = "lever") {
  artgen::Asset a;
  // The colour key is the same unless a test says otherwise, so two pictures that differ only in
  // their label get the same fill, and a difference in pixels comes from the words.
  a.name = key, a.width = width, a.height = height, a.label = label, a.colourKey = key;
  return a;
}

TEST(ArtgenTest, TheLabelIsWrittenIntoThePicture) {
  artgen::Painter painter(fontFile);
  // The sizes are a square, a very small strip and a long low one; the two words have to leave a
  // mark in each.
  for (const Size size : {Size{96, 96}, Size{60, 20}, Size{300, 40}}) {
    const artgen::Picture plain = painter.draw(picture(size.width, size.height, ""));
    const artgen::Picture labelled = painter.draw(picture(size.width, size.height, "Lever handle"));
    EXPECT_NE(plain.rgba, labelled.rgba) << size.width << "x" << size.height;
  }
  artgen::Asset ground = picture(200, 100, "", "Room1Bookcase");
  ground.backdrop = true;
  // The area leaves 8 pixels free on every side: 8 + 184 is 192 of 200 across, and 8 + 84 is 92 of
  // 100 down.
  ground.nameArea = {8, 8, 184, 84};
  const artgen::Picture unnamed = painter.draw(ground);
  ground.label = "Bookcase";
  EXPECT_NE(unnamed.rgba, painter.draw(ground).rgba);
}

TEST(ArtgenTest, AFrameIsAnOutlineThatShowsWhatLiesUnderIt) {
  auto documents = scenegen::parseScenes("doc Column\n0 image glow notap size=98,84 frame\n1 image item size=98,84\n",
                                         "Column.scene");
  for (auto& d : documents) scenegen::applyPlaceholderLayout(d);
  const auto assets = artgen::assetsOf(documents, "Column.scene");
  ASSERT_EQ(assets.size(), 2u);
  EXPECT_TRUE(assets[0].frame);
  EXPECT_FALSE(assets[1].frame);

  artgen::Asset glow = picture(98, 84, "Glow", "glow");
  glow.frame = true;
  artgen::Picture frame = artgen::Painter(fontFile).draw(glow);
  // Four bytes make a pixel and 98 pixels a row; the fourth byte is alpha. The centre of the
  // picture is at 49, 42.
  auto alphaAt = [&](int x, int y) { return frame.rgba[(std::size_t(y) * 98 + std::size_t(x)) * 4 + 3]; };
  EXPECT_EQ(alphaAt(49, 42), 0) << "the middle stays see-through";
  EXPECT_EQ(alphaAt(49, 0), 255) << "the border is drawn";
  // Only an image has a picture that could be drawn as a frame, so the word is refused on an area.
  EXPECT_THROW(scenegen::parseScenes("doc D\n0 area a frame\n", "D.scene"), scenegen::DataError);
}

TEST(ArtgenTest, AnAssetTakesTheSizeOfTheImageItIsNamedAfter) {
  auto documents = scenegen::parseScenes(R"(doc Room3Lock
0 image lock3_s4 asset=Room3Lock_lock4_s4 size=10,10
1 image lock4_s4 size=40,30
2 image background asset=_Shared
)",
                                         "Room3.scene");
  for (auto& d : documents) scenegen::applyPlaceholderLayout(d);
  // The first image borrows the asset at 10 by 10, and the second, which the asset is named after,
  // is 40 by 30. The second must win although it comes later, and the two share one picture, so
  // three images give two assets.
  const auto assets = artgen::assetsOf(documents, "Room3.scene");
  ASSERT_EQ(assets.size(), 2u);
  EXPECT_EQ(assets[0].name, "Room3Lock_lock4_s4");
  EXPECT_EQ((Size{assets[0].width, assets[0].height}), (Size{40, 30}));
  EXPECT_EQ(assets[0].label, "Lock 4 s 4");
  EXPECT_FALSE(assets[0].backdrop);
  EXPECT_EQ(assets[1].name, "_Shared");
  // The asset's own name says nothing of a background; it becomes a backdrop through the image
  // that shows it. Its label comes from the document, Room3Lock without the room.
  EXPECT_TRUE(assets[1].backdrop);
  EXPECT_EQ(assets[1].label, "Lock");
}

TEST(ArtgenTest, TheBackgroundShowsWhereTapsGoThatNoPictureShows) {
  auto documents = scenegen::parseScenes(R"(doc Room4Door
0 image background notap
1 area  door_area  hidden at=500,100 size=200,300
2 group door
3 group panel      at=40,60
4 area  panel_bounds in=panel at=10,10 size=80,50 pivot=5,5
5 image key
6 area  key_area   hidden
7 area  exit       at=0,400 size=100,100
8 area  decoration hidden at=0,0 size=10,10
9 area  safe_area  hidden at=300,300 size=50,50
10 group safe      hidden
)",
                                         "Room4.scene");
  for (auto& d : documents) scenegen::applyPlaceholderLayout(d);
  const auto assets = artgen::assetsOf(documents, "Room4.scene");
  ASSERT_EQ(assets[0].name, "Room4Door_background");
  struct Want {
    std::string label;
    int x, y, width, height;
    bool dashed;
  };
  // The panel's place adds up its group and its own offset and takes off the pivot: 40 + 10 - 5 is
  // 45 across, and 60 + 10 - 5 is 65 down.
  const Want wanted[] = {
      {"Door", 500, 100, 200, 300, false},
      {"Panel", 45, 65, 80, 50, false},  // inside its group, less its pivot
      {"Exit", 0, 400, 100, 100, false},
      {"Safe", 300, 300, 50, 50, true},  // hidden at the start
  };
  // Six areas give four spots. The key's area has a picture of the key to show it, and the
  // decoration is hidden with no object of that name, so neither is marked.
  ASSERT_EQ(assets[0].spots.size(), std::size(wanted));
  for (std::size_t i = 0; i < std::size(wanted); ++i) {
    const artgen::Spot& spot = assets[0].spots[i];
    const Want& want = wanted[i];
    EXPECT_EQ(spot.label, want.label);
    EXPECT_EQ((std::array{spot.x, spot.y, spot.width, spot.height}),
              (std::array{want.x, want.y, want.width, want.height}))
        << want.label;
    EXPECT_EQ(spot.dashed, want.dashed) << want.label;
  }
}

// A close-up shown over the scene below has no background of its own; its
// lowest picture carries the spots, placed on that picture. Item pictures
// (tappable) never become a ground.
TEST(ArtgenTest, ACloseUpWithoutBackgroundShowsItsSpotsOnItsLowestPicture) {
  auto documents = scenegen::parseScenes(R"(doc Room4FireExtinguisherZoom
0 image device    notap at=300,100 size=400,400
1 area  placeHandle_area hidden at=350,120 size=100,50
2 group placeHandle
doc Room4Items
0 image key
1 area  key2_area hidden at=0,0 size=10,10
2 group key2
)",
                                         "Room4.scene");
  for (auto& d : documents) scenegen::applyPlaceholderLayout(d);
  const auto assets = artgen::assetsOf(documents, "Room4.scene");
  // The first asset is the device and the second the key. Areas and groups have no pictures of
  // their own.
  ASSERT_EQ(assets.size(), 2u);
  EXPECT_TRUE(assets[0].backdrop);
  EXPECT_EQ(assets[0].label, "Device");
  ASSERT_EQ(assets[0].spots.size(), 1u);
  const artgen::Spot& spot = assets[0].spots[0];
  // Spots are placed from the corner of the picture that carries them: 350 - 300 is 50 across, and
  // 120 - 100 is 20 down.
  EXPECT_EQ((std::array{spot.x, spot.y, spot.width, spot.height}), (std::array{50, 20, 100, 50}));
  EXPECT_FALSE(assets[1].backdrop);
}

TEST(ArtgenTest, TheMisspeltBackgroundOfRoom5LeftIsABackdropToo) {
  auto documents = scenegen::parseScenes(R"(doc Room5Left
0 image backgorund notap
1 area  bridge_area hidden at=600,160 size=280,290
2 group bridge
)",
                                         "Room5.scene");
  for (auto& d : documents) scenegen::applyPlaceholderLayout(d);
  const auto assets = artgen::assetsOf(documents, "Room5.scene");
  ASSERT_EQ(assets.size(), 1u);
  EXPECT_TRUE(assets[0].backdrop);
  EXPECT_EQ(assets[0].label, "Left");
  // The area is hidden and yet marked, because a group named bridge goes with it.
  ASSERT_EQ(assets[0].spots.size(), 1u);
  EXPECT_EQ(assets[0].spots[0].label, "Bridge");
}

TEST(ArtgenTest, RefusesBadDataWithItsFileAndLineAndWritesNothing) {
  // The cases fail at different stages: a wrong index and an empty file while parsing, sizes of 0
  // or 5000 when a picture is to be made. Line numbers count from 1, so the object on the third
  // line is reported as 3.
  const std::pair<std::string, std::string> cases[] = {
      {"doc Room1Main\n0 image background\n2 image key\n", "bad.scene:3: index 2 out of order: expected 1"},
      {"doc Room1Main\n0 image background\n1 image key size=0,20\n",
       "bad.scene:3: the picture of key needs a size above 0 and up to 4096 in each direction"},
      {"doc Room1Main\n0 image key size=5000,20\n", "bad.scene:2: the picture of key needs a size"},
      {"", "bad.scene:1: no document in the file"},
  };
  TempDir dir;
  // Something must already lie at the target, so that the last check in the loop can show that a
  // failed run leaves it as it was.
  const std::string package = dir.file("Room1.zip", "an older package");
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    std::ofstream(dir.file("bad.scene"), std::ios::binary | std::ios::trunc) << text;
    std::ostringstream err;
    EXPECT_EQ(artgen::run({"--out", package, "--font", fontFile, dir.file("bad.scene")}, err), 1);
    // Only a part of the output is looked for, since some messages here are given just by their
    // beginning.
    EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
    EXPECT_EQ(readText(package), "an older package");
  }
}

TEST(ArtgenTest, ReportsAMissingFontOrFileAndAWrongCommand) {
  TempDir dir;
  const std::string scene = dir.file("Room1.scene", "doc Room1Main\n0 image background\n");
  // No text is given, so the package doesn't exist yet and must still be absent after the run that
  // fails.
  const std::string package = dir.file("Room1.zip");
  std::ostringstream err;
  EXPECT_EQ(artgen::run({"--out", package, "--font", dir.file("none.ttf"), scene}, err), 1);
  EXPECT_NE(err.str().find("can't open the font"), std::string::npos) << err.str();
  EXPECT_FALSE(std::filesystem::exists(package));
  EXPECT_EQ(artgen::run({"--out", package, "--font", fontFile, dir.file("missing.scene")}, err), 1);
  EXPECT_NE(err.str().find("missing.scene: can't read the file"), std::string::npos);
  // The exit code tells the kinds of failure apart: 1 for a font or scene that can't be used, 2
  // for a command line that is wrong, here without a font and next with an unknown option.
  EXPECT_EQ(artgen::run({"--out", package, scene}, err), 2);
  EXPECT_EQ(artgen::run({"--out", package, "--font", fontFile, "--colour", scene}, err), 2);
  EXPECT_EQ(artgen::run({"--out", package, "--font", fontFile, scene}, err), 0);
  EXPECT_EQ(entries(package).size(), 1u) << "one picture beside the label list";
}

TEST(ArtgenTest, DocumentsWithoutPicturesGetAnEmptyPackage) {
  TempDir dir;
  const std::string scene = dir.file("Screens.scene", "doc HelpScreen\n0 group back\n1 area back_area hidden\n");
  // The old content isn't a zip archive at all, so opening the file below proves that it was
  // replaced.
  const std::string package = dir.file("Menu.zip", "an older package");
  std::ostringstream err;
  ASSERT_EQ(artgen::run({"--out", package, "--font", fontFile, scene}, err), 0) << err.str();
  int code = 0;
  zip_t* archive = zip_open(package.c_str(), ZIP_RDONLY, &code);
  ASSERT_TRUE(archive) << "error " << code;
  // With no pictures there is no label list either.
  EXPECT_EQ(zip_get_num_entries(archive, 0), 0);
  zip_discard(archive);
}

}  // namespace

TEST(ArtgenTest, SpotsThatShareAPlaceAreLabelledTogether) {
  using artgen::Spot;
  // The first and third have the same place and size, so their labels are joined where the first
  // one stood. The last is a single pixel taller and stays on its own.
  const std::vector<Spot> spots = {{10, 10, 50, 80, "ledder", true, {}},
                                   {70, 10, 40, 40, "charge", false, {}},
                                   {10, 10, 50, 80, "goUp", true, {}},
                                   {10, 10, 50, 81, "taller", false, {}}};
  std::vector<std::string> labels;
  for (const Spot& place : artgen::Painter::places(spots)) labels.push_back(place.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"ledder / goUp", "charge", "taller"}));
}

namespace {

// The documents of a small scene text, laid out.
std::vector<scenegen::Document> scenes(const std::string& text) {
  auto documents = scenegen::parseScenes(text, "t.scene");
  for (auto& d : documents) scenegen::applyPlaceholderLayout(d);
  return documents;
}

const artgen::Asset& assetNamed(const std::vector<artgen::Asset>& assets, const std::string& name) {
  static const artgen::Asset none;
  for (const auto& a : assets)
    if (a.name == name) return a;
  ADD_FAILURE() << "no asset " << name;
  return none;
}

}  // namespace

TEST(ArtgenTest, PicturesSayWhatTheyAreInAPlayersWords) {
  // A line of the table is a name, or one word of a name, followed by the words for it; the line
  // that begins with # is left out.
  const artgen::Vocabulary vocabulary = artgen::readVocabulary("# words\nvave Valve\nkrevet0002 Bed\n", "w.table");
  const auto documents = scenes(R"(doc Room7Station
0  image background notap
1  group lock1
2  image lock1_s7 in=lock1
3  image lock1_number10 in=lock1
4  image flashlightWorking
5  image openSound_background
6  image icons_level12
7  image usbCable
8  image vavePut
9  image krevet0002
10 image button say="Start over"
11 image decoration say=-
12 image lock1_closed in=lock1
)");
  // Names are taken apart at capitals, underscores and digits, and only the first word keeps its
  // capital: usbCable becomes "Usb cable", and icons_level12 becomes "Icons level 12".
  const std::pair<const char*, const char*> cases[] = {
      {"lock1_s7", "7"},              // a state of its group shows its number
      {"lock1_number10", "10"},
      {"flashlightWorking", "Flashlight working"},
      {"openSound_background", "Open sound"},  // endings of pictures behind a control go
      {"icons_level12", "Icons level 12"},
      {"usbCable", "Usb cable"},
      {"vavePut", "Valve put"},       // one word of the name from the words table
      {"krevet0002", "Bed"},          // a whole name from it
      {"button", "Start over"},       // the data's own words
      {"decoration", ""},             // none
      {"lock1_closed", "Lock 1 closed"},  // a state without a number: its name
  };
  const scenegen::Document& doc = documents[0];
  // The result of the search is used unchecked, so each name in the table must also stand in the
  // scene above.
  for (const auto& [name, words] : cases)
    EXPECT_EQ(artgen::playerWords(*doc.find(name), "t.scene", vocabulary), words) << name;

  // A place is named after its document without the room in front, so Room13PowerCharger gives
  // "Power charger". Main and Items add nothing to the room and give no name, and words given in
  // the data go before the document's name.
  const std::pair<const char*, const char*> places[] = {
      {"doc Room1Bookcase\n0 image background", "Bookcase"},
      {"doc Room13PowerCharger\n0 image background", "Power charger"},
      {"doc Room3Main name=room3main\n0 image background", ""},  // the room itself
      {"doc Room2Items\n0 image axe", ""},
      {"doc RoomSpecial1Vault\n0 image background", "Vault"},
      {"doc Room5MinigameRotation say=Pipes\n0 image background", "Pipes"},
      {"doc CoverScreen\n0 image background", ""},  // screens name no place
      {"doc BonusScreen say=Drelmoor\n0 image background", "Drelmoor"},
  };
  for (const auto& [text, place] : places) EXPECT_EQ(artgen::placeName(scenes(text)[0], vocabulary), place) << text;
}

TEST(ArtgenTest, RefusesWordsNoPlayerCouldRead) {
  // Each text breaks one rule, and the message must name the line of the object at fault, not that
  // of the object it refers to. In the last case the two images share a picture, one of them
  // mirrored, so a word on it would be read backwards in one of the two places.
  const std::pair<const char*, const char*> cases[] = {
      {"doc OverlayView\n0 image bitmap556\n", "t.scene:2: bitmap556 needs say= words that a player would read"},
      {"doc D\n0 image a colour=mauve\n", "t.scene:2: unknown colour 'mauve'"},
      {"doc D\n0 image a clue={nothing}\n", "t.scene:2: the clue of a names nothing called nothing"},
      {"doc D\n0 image a clue={Other.b}\n", "t.scene:2: the clue of a names no document Other"},
      {"doc D\n0 image a clue={correct:lockCollection}\n", "t.scene:2: the clue of a names no collection lockCollection"},
      {"doc D\n0 image a clue={b\n1 image b\n", "t.scene:2: the clue of a has a '{' without '}'"},
      {"doc D\n0 image a clue={b}\n1 image b say=-\n", "t.scene:2: the clue of a names b, which says nothing"},
      {"doc D\n0 group lock1\n1 image lock1_s1 in=lock1\n2 image lock1_s2 in=lock1\n3 image note clue={correct:lockCollection_sCollection}\n",
       "t.scene:5: the clue of note: no state of lock1_sCollection is flagged correct"},
      {"doc D\n0 image left say=Left\n1 image right flipped asset=D_left\n",
       "t.scene:3: the picture D_left is shown mirrored and not: its words must read both ways (a symbol)"},
  };
  for (const auto& [text, message] : cases) {
    try {
      // The documents parse without trouble; it is this call that has to throw. Getting past it
      // means that the bad text was accepted.
      artgen::assetsOf(scenes(text), "t.scene");
      ADD_FAILURE() << "accepted: " << text;
    } catch (const scenegen::DataError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  // A name without any words after it is refused, too.
  EXPECT_THROW(artgen::readVocabulary("vave\n", "w.table"), scenegen::DataError);
}

// What a clue makes out of the data: the words of the objects it names, the
// correct states of a lock in the order of its dials, colours kept.
TEST(ArtgenTest, AClueShowsTheWordsOfWhatItNamesAndTheStatesThatSolveALock) {
  // Collection in a clue stands for a running number. Going through lock1 and lock2 and taking the
  // state flagged correct in each finds lock1_s2 and then lock2_s1, which read 2 and 1.
  const auto documents = scenes(R"(doc Room1Safe
0 group lock1
1 image lock1_s1 in=lock1
2 image lock1_s2 in=lock1 correct
3 group lock2
4 image lock2_s1 in=lock2 correct
5 image lock2_s2 in=lock2 asset=Room1Safe_lock1_s1
6 image red colour=red say=Red
doc Room1Trash
0 image paper clue="Code: {Room1Safe.correct:lockCollection_sCollection}|{Room1Safe.red} {Room1Safe.lock2_s2}"
)");
  // All documents are handed over, because the paper in the second one speaks of objects in the
  // first.
  const artgen::Clue clue = artgen::clueOf(documents, documents[1], documents[1].objects[0], "t.scene");
  using artgen::Chip;
  ASSERT_EQ(clue.lines.size(), 2u);
  // The | in the clue begins a new line. Plain text becomes a chip without a colour, and each
  // object named becomes a chip of its own.
  EXPECT_EQ(clue.lines[0], (artgen::ClueLine{Chip{"Code:", ""}, Chip{"2", ""}, Chip{"1", ""}}));
  // lock2_s2 shows lock1_s1's picture, so it says what that says.
  EXPECT_EQ(clue.lines[1], (artgen::ClueLine{Chip{"Red", "red"}, Chip{"1", ""}}));
  // The objects behind the clue are listed in the order they appear in it. The last one is
  // lock2_s2 itself, although its words come from the picture it borrows.
  std::vector<std::string> named;
  for (const auto& [doc, object] : clue.names) named.push_back(doc->name + "." + object->name);
  EXPECT_EQ(named, (std::vector<std::string>{"Room1Safe.lock1_s2", "Room1Safe.lock2_s1", "Room1Safe.red",
                                             "Room1Safe.lock2_s2"}));
}

// Words go where nothing drawn over the picture lies: the lock over a level
// button, a switch's knob; not under a picture that takes its place.
TEST(ArtgenTest, WordsKeepClearOfWhatLiesOverThePicture) {
  // Of what overlaps icons_level2, the lock and the small "done" mark are covers, even though the
  // mark starts hidden. The hidden "open" picture has the full 230 by 280 at the same place, so it
  // replaces the button and doesn't cover part of it.
  const auto documents = scenes(R"(doc LevelButtonView
0 group icons
1 image icons_level2 in=icons at=0,0 size=230,280 say="Room 2"
2 image icons_level1 in=icons at=0,1 size=230,280 say="Room 1"
3 image lock at=90,100 size=80,80 say=Locked
4 image open at=0,0 size=230,280 hidden
5 image done at=180,200 size=60,60 hidden say=Done
doc BonusScreen
0 group back at=10,10
1 image back_bg in=back size=256,100
2 text  back_caption in=back text=mBack font=button at=12,8 size=232,85
)");
  const auto assets = artgen::assetsOf(documents, "t.scene");
  // The other states of the same place lie over it in full and are no cover.
  EXPECT_EQ(assetNamed(assets, "LevelButtonView_icons_level2").covers,
            (std::vector<artgen::Box>{{90, 100, 80, 80}, {180, 200, 60, 60}}));
  EXPECT_EQ(assetNamed(assets, "BonusScreen_back_bg").label, "") << "the caption text says it";

  artgen::Painter painter(fontFile);
  artgen::Lettering lettering;
  // Besides the picture, the painter reports where it put the words, so the test need not search
  // the pixels for them.
  painter.draw(assetNamed(assets, "LevelButtonView_icons_level2"), &lettering);
  for (const artgen::Box& cover : assetNamed(assets, "LevelButtonView_icons_level2").covers)
    EXPECT_FALSE(lettering.box.overlaps(cover)) << "the words lie under a picture";

  using artgen::Box;
  const Box area{0, 0, 100, 100};
  EXPECT_EQ(artgen::Painter::freeParts(area, {}), (std::vector<Box>{area}));
  // A cover in the middle leaves four strips: left, right, above and below. Each runs the full
  // height or width of the area, so they overlap in the corners and words get the largest space on
  // any side.
  EXPECT_EQ(artgen::Painter::freeParts(area, {{40, 40, 20, 20}}),
            (std::vector<Box>{{0, 0, 40, 100}, {60, 0, 40, 100}, {0, 0, 100, 40}, {0, 60, 100, 40}}));
  // A cover along the whole top leaves only what lies below it, and strips without any width or
  // height are left out. One that reaches past the area on all sides leaves nothing.
  EXPECT_EQ(artgen::Painter::freeParts(area, {{0, 0, 100, 30}}), (std::vector<Box>{{0, 30, 100, 70}}));
  EXPECT_TRUE(artgen::Painter::freeParts(area, {{-5, -5, 110, 110}}).empty());
}

TEST(ArtgenTest, WordsReadOnWhateverTheyLieOn) {
  // Plain pictures of every brightness, and pictures laid over the scene by
  // multiplying (over the light ground kept under them) or adding (over the
  // dim ground): the ink stands out from what shows around it.
  const std::uint8_t levels[] = {0, 40, 90, 128, 160, 200, 255};
  // Seven levels for red and for green make 49 fills, with blue running against red. Among them is
  // 128, 128, 127, a middle grey on which neither dark nor light ink stands out strongly.
  for (std::uint8_t r : levels)
    for (std::uint8_t g : levels) {
      const artgen::Rgb fill{r, g, std::uint8_t(255 - r)};
      EXPECT_GE(artgen::contrast(artgen::inkOn(fill, "normal").text, fill), 4.5) << int(r) << "," << int(g);
    }
  const artgen::Rgb lightGround{228, 226, 218}, dimGround{70, 70, 70};
  EXPECT_GE(artgen::contrast(artgen::inkOn({200, 120, 120}, "multiply").text, lightGround), 4.5);
  EXPECT_GE(artgen::contrast(artgen::inkOn({30, 30, 60}, "add").text, dimGround), 4.5);
}

TEST(ArtgenTest, AMirroredPictureHasItsWordsWrittenMirrored) {
  artgen::Painter painter(fontFile);
  artgen::Asset plain = picture(120, 60, "Next");
  artgen::Asset flipped = plain;
  flipped.mirrored = true;
  const artgen::Picture a = painter.draw(plain), b = painter.draw(flipped);
  // If the two were equal, the comparison after flipping could pass without any mirrored words, so
  // they must differ first.
  ASSERT_NE(a.rgba, b.rgba);
  // Flipped back as the game shows it, the mirrored picture is the plain one.
  std::vector<std::uint8_t> back(b.rgba.size());
  // Rows stay in place and only columns change ends: at a width of 120, column 0 is taken from
  // column 119.
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      std::copy_n(&b.rgba[(std::size_t(y) * b.width + (b.width - 1 - x)) * 4], 4, &back[(std::size_t(y) * b.width + x) * 4]);
  EXPECT_EQ(back, a.rgba);
}

TEST(ArtgenTest, ACluePictureShowsItsCodeAndAPieceItsColour) {
  artgen::Painter painter(fontFile);
  artgen::Asset paper = picture(360, 300, "Smoothed paper");
  // The blank picture needs a clue as well, so that its name is laid out in the same band. The
  // pixels that differ from it are then the digits and nothing else.
  paper.clue = {{{" ", ""}}};  // the name in its band over a clue that shows nothing
  const artgen::Picture blank = painter.draw(paper);
  paper.clue = {{{"7", ""}, {"6", ""}, {"6", ""}, {"9", ""}}};
  const artgen::Picture coded = painter.draw(paper);
  // The code lies below the name's band, and each digit stands apart.
  int firstRow = paper.height, inkColumns = 0;
  // A pixel counts as ink when any of its four bytes differs from the blank picture. The scan goes
  // by columns, as the width of the code is of interest too.
  for (int x = 0; x < paper.width; ++x) {
    bool inked = false;
    for (int y = 0; y < paper.height; ++y) {
      const std::size_t i = (std::size_t(y) * paper.width + x) * 4;
      if (std::equal(&coded.rgba[i], &coded.rgba[i] + 4, &blank.rgba[i])) continue;
      firstRow = std::min(firstRow, y);
      inked = true;
    }
    inkColumns += inked;
  }
  EXPECT_GT(firstRow, paper.height / 4) << "the code lies under the name";
  // Without any ink, firstRow would still be 300 and pass the check above, so this one makes sure
  // that something was written.
  EXPECT_GT(inkColumns, 0);
  auto runs = [&] {  // runs of inked columns: one for each digit
    int count = 0;
    bool before = false;
    for (int x = 0; x < paper.width; ++x) {
      bool inked = false;
      for (int y = paper.height / 4; y < paper.height && !inked; ++y) {
        const std::size_t i = (std::size_t(y) * paper.width + x) * 4;
        inked = !std::equal(&coded.rgba[i], &coded.rgba[i] + 4, &blank.rgba[i]);
      }
      // Only the first column of a run is counted, where ink follows a column without any. Digits
      // that touched would make one run together, and the count would fall below 4.
      count += inked && !before;
      before = inked;
    }
    return count;
  };
  EXPECT_EQ(runs(), 4);

  artgen::Asset cog = picture(148, 148, "Big");
  cog.colour = "blue";
  const artgen::Picture blue = painter.draw(cog);
  // Column 74 is the middle of 148, and row 4 is close to the top edge, inside the border and
  // clear of the words.
  const std::uint8_t* px = &blue.rgba[(std::size_t(4) * blue.width + 74) * 4];
  EXPECT_EQ((std::array<int, 4>{px[0], px[1], px[2], px[3]}), (std::array<int, 4>{40, 90, 210, 255}))
      << "the fill is the piece's colour";
}

// The other states of its group are no picture that it turns into: what
// lies over them lies over it too (the lock over every level button).
TEST(ArtgenTest, WhatLiesOverTheOtherStatesOfAGroupLiesOverEachOfThem) {
  // In the second document the opened safe covers the lock state completely, from 100, 100 to 800,
  // 400. The gun overlaps the state between 250 and 310 in both directions, but it lies within
  // that opened picture, so it must not count as a cover.
  const auto documents = scenes(R"(doc LevelButtonView
0 group icons
1 image icons_level5 in=icons hidden at=0,0 size=230,280
2 image icons_level4 in=icons hidden at=0,0 size=230,280
3 image lock hidden at=90,100 size=80,80
doc Room1Safe
0 group lock1 at=200,200
1 image lock1_s1 in=lock1 size=110,110
2 image safeOpen hidden at=100,100 size=700,300
3 image gun hidden at=250,250 size=140,100
)");
  const auto assets = artgen::assetsOf(documents, "t.scene");
  EXPECT_EQ(assetNamed(assets, "LevelButtonView_icons_level5").covers, (std::vector<artgen::Box>{{90, 100, 80, 80}}));
  EXPECT_TRUE(assetNamed(assets, "Room1Safe_lock1_s1").covers.empty()) << "the gun shows only in the opened safe";
}

// In every scene of the game, a picture's words lie where nothing drawn over
// it covers them (and inside the picture).
TEST(ArtgenTest, NoPicturesWordsLieUnderAnotherPictureOfItsScene) {
  artgen::Painter painter(fontFile);
  // The words table has to be the game's own, since the length of a label decides where it fits.
  const auto vocabulary =
      artgen::readVocabulary(readText(testDir + "/../data/scenes/PlayerWords.table"), "PlayerWords.table");
  int covered = 0;
  for (const auto& entry : std::filesystem::directory_iterator(testDir + "/../data/scenes")) {
    if (entry.path().extension() != ".scene") continue;
    for (const artgen::Asset& asset : artgen::assetsOf(laidOut(entry.path().string()), entry.path().string(), vocabulary)) {
      // Only plain labels are placed by this rule. Backdrops, frames, clues and pictures with a
      // label box of their own are left out, as are those that say nothing.
      if (asset.backdrop || asset.frame || asset.label.empty() || !asset.clue.empty() || asset.labelBox) continue;
      artgen::Lettering lettering;
      painter.draw(asset, &lettering);
      if (lettering.box.empty()) continue;  // nowhere to write: a picture under a caption or too small
      // The box has to lie within the picture on all four sides; words that ran over an edge would
      // be cut off.
      EXPECT_TRUE(lettering.box.x >= 0 && lettering.box.y >= 0 && lettering.box.x + lettering.box.width <= asset.width &&
                  lettering.box.y + lettering.box.height <= asset.height)
          << asset.name;
      // Counts the pictures for which the loop below has something to compare.
      covered += !asset.covers.empty();
      for (const artgen::Box& cover : asset.covers)
        EXPECT_FALSE(lettering.box.overlaps(cover)) << asset.name << " says \"" << asset.label << "\" under a picture";
    }
  }
  // Guards against a test that passes because it looked at nothing, for example if covers were no
  // longer found.
  EXPECT_GT(covered, 20) << "pictures with something over them";
}
