/*
 * Feeds small scene descriptions, written inline, through the parser, the placeholder layout and
 * the emitter, and checks what each stage yields. Data flows one way: parseScenes turns text into
 * documents, applyPlaceholderLayout fills in missing places and sizes in the document itself, and
 * emitLayout and emitDocument turn the result into text. Tests that emit therefore run the layout
 * first. The last test runs the built scenegen program instead, to check its exit status, its
 * error text and that a bad file yields no header.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Emitter.h"
#include "SceneData.h"

using namespace scenegen;

namespace {

// A collection that does not exist comes back as the single name "<missing>", so a failed
// comparison shows it apart from an empty collection and no null pointer is followed.
std::vector<std::string> members(const Document& d, const std::string& collection) {
  const Collection* c = d.findCollection(collection);
  return c ? c->members : std::vector<std::string>{"<missing>"};
}

// The numbered objects stand in the data in reverse on purpose: marker2 comes before marker1, s2
// before s1 and tileX2 before tileX1. Since the expected collections run 1, 2, the test proves
// that derived collections follow the numbers in the names and not the lines of the data. The
// areas also come before the groups they belong to, so an owner must be found even when it is
// declared later.
TEST(SceneDataTest, ReadsObjectsHitAreasSharedAndDerivedCollections) {
  const auto docs = parseScenes(R"(# two documents
doc Room9Top
shared powerOn marker1
0  image background   notap
1  area  s2_area      hidden
2  group s2
3  area  s1_area      hidden
4  group s1           hidden kids at=15,29
5  image marker2      hidden notap alpha=0.4 blend=add
6  image marker1      hidden notap asset=Room9Top_marker2 pivot=60,53
7  image powerOn      in=s1 correct
8  text  label        text="mBack now" font=button size=120,40
collection odd marker2 s2

doc Room9Wall name=Wall
0 image background notap
1 group tileX2
2 area  tileX2_bounds in=tileX2
3 image tileX2_s2 in=tileX2 hidden correct
4 image tileX2_s1 in=tileX2 alpha=0.0117647058824
5 group tileX1
6 image tileX1_s1 in=tileX1
7 image tileX1_s2 in=tileX1 hidden correct
)",
                                "Room9.scene");
  // Asserted, not just expected, because docs[0] and docs[1] are indexed below; a shorter list
  // would be read past its end. The count of objects is asserted for the same reason.
  ASSERT_EQ(docs.size(), 2u);
  const Document& top = docs[0];
  EXPECT_EQ(top.name, "Room9Top");
  ASSERT_EQ(top.objects.size(), 9u);
  EXPECT_EQ(top.shared, (std::vector<std::string>{"powerOn", "marker1"}));
  const Object& s1 = top.objects[4];
  EXPECT_EQ(s1.kind, Kind::Group);
  EXPECT_FALSE(s1.shown);
  EXPECT_TRUE(s1.kids);
  EXPECT_EQ(s1.at->x, 15);
  // The link is made by name alone: s1_area on index 3 becomes the hit area of s1 on index 4
  // without any field in the data saying so.
  EXPECT_EQ(s1.hitArea, "s1_area");
  EXPECT_EQ(top.objects[2].hitArea, "s2_area");
  EXPECT_EQ(top.objects[5].blend, "add");
  EXPECT_DOUBLE_EQ(top.objects[5].alpha, 0.4);
  EXPECT_EQ(top.objects[6].asset, "Room9Top_marker2");
  EXPECT_EQ(top.objects[6].pivot->y, 53);
  EXPECT_EQ(top.objects[7].parent, "s1");
  EXPECT_TRUE(top.objects[7].correct);
  // The quotes keep a value with a space in one field; the font= that follows is still read as a
  // field of its own.
  EXPECT_EQ(top.objects[8].text, "mBack now");
  EXPECT_EQ(top.objects[8].font, "button");
  EXPECT_EQ(members(top, "markerCollection"), (std::vector<std::string>{"marker1", "marker2"}));
  EXPECT_EQ(members(top, "sCollection"), (std::vector<std::string>{"s1", "s2"}));
  // A collection declared in the data may mix kinds and names that share no stem: here an image
  // and a group.
  EXPECT_EQ(members(top, "odd"), (std::vector<std::string>{"marker2", "s2"}));

  const Document& wall = docs[1];
  // With name= the two names part: className keeps the word after doc, while name takes the given
  // one. Room9Top above has no name=, so its name is that word.
  EXPECT_EQ(wall.className, "Room9Wall");
  EXPECT_EQ(wall.name, "Wall");
  EXPECT_TRUE(wall.objects[1].hitArea.empty()) << "a _bounds area is no hit area";
  EXPECT_EQ(members(wall, "tileXCollection"), (std::vector<std::string>{"tileX1", "tileX2"}));
  EXPECT_EQ(members(wall, "tileX2_sCollection"), (std::vector<std::string>{"tileX2_s1", "tileX2_s2"}));
  // Derived collections have two levels. The states tileX1_s1 and tileX1_s2 form
  // tileX1_sCollection, and these lists, one per tile, form tileXCollection_sCollection. Its
  // members are names of collections, not of objects, which ofCollections marks.
  EXPECT_EQ(members(wall, "tileXCollection_sCollection"),
            (std::vector<std::string>{"tileX1_sCollection", "tileX2_sCollection"}));
  EXPECT_TRUE(wall.findCollection("tileXCollection_sCollection")->ofCollections);
  EXPECT_TRUE(std::is_partitioned(wall.collections.begin(), wall.collections.end(),
                                  [](const Collection& c) { return !c.ofCollections; }))
      << "lists of objects come before the lists of lists";
}

// Each input holds one fault, and the whole message is compared, so its wording and line number
// are both fixed. The line is usually that of the faulty entry, but not always the last one read:
// a document without objects is reported on its own doc line, and two equal field= names on the
// first of the two. A parent must be declared before its children, so in=b fails when group b
// follows. An object's own name counts as its field name, which is why field=a on b clashes with a
// plain object a.
TEST(SceneDataTest, RefusesBadDataSayingWhichLine) {
  struct Case {
    const char* data;
    const char* message;
  } cases[] = {
      {"", "f.scene:1: no document in the file"},
      {"0 image a", "f.scene:1: '0' before the first 'doc' line"},
      {"doc D\n0 image a\n2 image b", "f.scene:3: index 2 out of order: expected 1"},
      {"doc D\n1 image a", "f.scene:2: index 1 out of order: expected 0"},
      {"doc D\nx image a", "f.scene:2: unknown line 'x'"},
      {"doc D\n0 image a\n1 area a", "f.scene:3: duplicate name a (first on line 2)"},
      {"doc D\n0 image a in=g\n", "f.scene:2: unknown parent g"},
      {"doc D\n0 image g\n1 image a in=g", "f.scene:3: parent g is not a group"},
      {"doc D\n0 image a in=b\n1 group b", "f.scene:2: unknown parent b"},
      {"doc D\n0 area door_area hidden", "f.scene:2: unknown owner door of door_area"},
      {"doc D\n0 area a\n1 area a_area", "f.scene:3: owner a of a_area is neither an image nor a group"},
      {"doc D\nshared gun\n0 image a", "f.scene:2: unknown shared object gun"},
      {"doc D\n0 image a\ncollection c a b", "f.scene:3: unknown member b of collection c"},
      {"doc D\n0 image a\ncollection a a", "f.scene:3: collection a has the name of an object"},
      {"doc D\n0 sprite a", "f.scene:2: unknown kind 'sprite'"},
      {"doc D\n0 image 9lives", "f.scene:2: bad object name '9lives'"},
      {"doc D\n0 group g notap", "f.scene:2: 'notap' does not apply to this kind of object"},
      {"doc D\n0 area a alpha=0.5", "f.scene:2: 'alpha' does not apply to this kind of object"},
      {"doc D\n0 image a alpha=2", "f.scene:2: alpha must lie from 0 to 1"},
      {"doc D\n0 image a at=1", "f.scene:2: 'at=1' needs two numbers X,Y"},
      {"doc D\n0 image a pivot=1,y", "f.scene:2: bad number in 'pivot=1,y'"},
      {"doc D\n0 image a blend=screen", "f.scene:2: unknown blend mode 'screen'"},
      {"doc D\n0 image a tint=red", "f.scene:2: unknown field 'tint=red'"},
      {"doc D\n0 image a cluebox=1,2,3", "f.scene:2: 'cluebox=1,2,3' needs four numbers X,Y,W,H"},
      {"doc D\n0 image a saybox=1,2,0,4", "f.scene:2: 'saybox=1,2,0,4' needs a width and a height above 0"},
      {"doc D\n0 group g caption=mBack", "f.scene:2: 'caption' does not apply to this kind of object"},
      {"doc D\n0 text t font=f say=Back", "f.scene:2: 'say' does not apply to this kind of object"},
      {"doc D\n0 area a flipped", "f.scene:2: 'flipped' does not apply to this kind of object"},
      {"doc D say", "f.scene:1: unknown field 'say' of a document"},
      {"doc D\n0 text t text=\"open", "f.scene:2: unterminated quote"},
      {"doc D\n0 text t text=mBack", "f.scene:2: a text needs a font"},
      {"doc D\n0 image a\ndoc D\n0 image a", "f.scene:3: document D already defined on line 1"},
      {"doc D\ndoc E\n0 image a", "f.scene:1: document D has no objects"},
      {"doc D\n0 image a field=9b", "f.scene:2: bad field name '9b'"},
      {"doc D\n0 image a\n1 image b field=a", "f.scene:3: field a of b is taken by a (line 2)"},
      {"doc D\n0 image a field=c\n1 image b field=c", "f.scene:2: field c of a is taken by b (line 3)"},
  };
  // The trace adds the input to a failure, since the message alone would not tell which case
  // broke. ADD_FAILURE is reached only if the parser returned without throwing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    try {
      parseScenes(c.data, "f.scene");
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // Tests the limit from both sides: indexes 0 to 254 make 255 objects and pass, and one more
  // line, index 255, makes 256 and is refused. The x after the number keeps the names from ending
  // in a digit, as the members of derived collections do.
  std::string many = "doc Big\n";
  for (int i = 0; i < 255; ++i) many += std::to_string(i) + " image o" + std::to_string(i) + "x\n";
  EXPECT_NO_THROW(parseScenes(many, "big.scene"));
  many += "255 image last\n";
  EXPECT_THROW(parseScenes(many, "big.scene"), DataError) << "a room refuses 256 objects";
}

// Covers an area whose picture has no place of its own (key), one whose picture is given a place
// and size (door), one whose owner is a group without a size (g), and one with its own values
// (spot_bounds).
TEST(SceneDataTest, PlaceholderLayoutPutsTapAreasOnTheirPictures) {
  auto docs = parseScenes("doc D\n0 image background notap\n1 image key\n2 area key_area hidden\n"
                          "3 image door at=100,200 size=50,60\n4 area door_area hidden\n5 group g\n6 area g_area hidden\n"
                          "7 area spot_bounds at=5,6 size=7,8",
                          "f.scene");
  applyPlaceholderLayout(docs[0]);
  const auto& o = docs[0].objects;
  EXPECT_EQ(o[0].size->x, 1036);
  EXPECT_EQ(o[0].size->y, 720);
  // Compared with the picture's values and not with numbers, because key has no at= or size= and
  // the layout picks them; only the match between the two matters.
  EXPECT_EQ(o[2].at->x, o[1].at->x);
  EXPECT_EQ(o[2].size->y, o[1].size->y);
  EXPECT_EQ(o[4].at->y, 200);
  EXPECT_EQ(o[4].size->x, 50);
  EXPECT_FALSE(o[5].at) << "a group stands at 0, 0 unless told";
  // The group has no size to copy, yet its area must still get one.
  EXPECT_TRUE(o[6].size);
  EXPECT_EQ(o[7].at->x, 5) << "given values are kept";
}

TEST(SceneDataTest, StatesOfAGroupShareItsPlaceAndReusedPicturesAreListedOnce) {
  auto docs = parseScenes("doc D\n0 image background notap\n1 group tile\n2 image tile_s1 in=tile\n"
                          "3 image tile_s2 in=tile asset=D_tile_s1\n4 image other\n",
                          "f.scene");
  applyPlaceholderLayout(docs[0]);
  const auto& o = docs[0].objects;
  EXPECT_EQ(o[2].at->x, o[3].at->x);
  EXPECT_NE(o[4].at->x, o[2].at->x);
  // Four images give three rows: tile_s2 names the asset D_tile_s1, which tile_s1 already has by
  // default from the document's and its own name, so it adds none. The group has no picture and no
  // row. Pictures without a size= get 96 by 96 here, the background 1036 by 720.
  EXPECT_EQ(emitLayout(docs), "D_background 1036 720 D background\nD_tile_s1 96 96 D tile_s1\nD_other 96 96 D other\n");
}

// Looks for fragments, so code around them may change freely, but spacing and line breaks inside a
// fragment count. The object called new is a C++ keyword and must become the member new_. The
// private fragment spans several lines to show that lock1_area is declared in the private part.
TEST(EmitterTest, WritesTheDocumentsShape) {
  auto docs = parseScenes("doc Room9Lock\nshared gun\n0 image background notap\n1 group lock1\n"
                          "2 image lock1_s1 in=lock1 hidden correct asset=Room9Lock_other\n3 area lock1_area hidden\n"
                          "4 image gun hidden\n5 image new notap\n",
                          "Room9.scene");
  applyPlaceholderLayout(docs[0]);
  const auto files = emitDocument(docs[0], "quorvel::scenes", "quorvel/scenes", "Room9.scene");
  for (const char* part : {"class Room9Lock : public quorvel::export_::SceneDocument", "  Object lock1_s1;",
                           " private:\n  using SceneDocument::SceneDocument;\n  void build();\n  Object lock1_area;\n",
                           "  std::vector<Object> lock1_sCollection;", "  Object new_;"})
    EXPECT_NE(files.header.find(part), std::string::npos) << part;
  // The number after doc is the object's index in the data, and a child is added to its parent's
  // member, *lock1, where the others are added to *this. A lone numbered object still gets its
  // collection, as lockCollection shows.
  for (const char* part :
       {"lock1_s1 = S::addSpriteFromSWF(doc, 2, packageBacking.get(), *lock1, \"lock1_s1\", \"Room9Lock_other\", \"normal\", ",
        "lock1 = S::addDummy(doc, 1, *this, \"lock1\", true, 0, 0, false);",
        "lock1_area = S::addQuad(doc, 3, *this, \"lock1_area\", ",
        "allObjects = {background, lock1, lock1_s1, lock1_area, gun, new_};", "assignHitArea(*lock1, lock1_area);",
        "lockCollection = {lock1};", "::sharedSprites() const { return {gun}; }"})
    EXPECT_NE(files.source.find(part), std::string::npos) << part;
}

// Two names are in play. The class member, and every use of it in the generated code, takes the
// field name button1, while the string passed to addDummy stays rate_button1. Matching goes by the
// document name too: rate_button1_area finds its owner and the collection is called
// rate_buttonCollection, though its member is written button1. With field=remove the keyword
// delete needs no delete_.
TEST(EmitterTest, AFieldNameStandsForTheObjectInTheClassButNotInTheDocument) {
  auto docs = parseScenes("doc RateScreen\n0 group rate_button1 field=button1\n1 image rate_button1_bg in=rate_button1\n"
                          "2 area rate_button1_area\n3 image delete field=remove\n",
                          "Screens.scene");
  applyPlaceholderLayout(docs[0]);
  const auto files = emitDocument(docs[0], "quorvel::scenes", "quorvel/scenes", "Screens.scene");
  for (const char* part : {"  Object button1;", "  Object remove;"}) EXPECT_NE(files.header.find(part), std::string::npos) << part;
  // The semicolon matters: "Object rate_button1" alone would also match the members for
  // rate_button1_bg and rate_button1_area.
  for (const char* part : {"Object rate_button1;", "delete_"}) EXPECT_EQ(files.header.find(part), std::string::npos) << part;
  for (const char* part : {"button1 = S::addDummy(doc, 0, *this, \"rate_button1\", ",
                           "rate_button1_bg = S::addSpriteFromSWF(doc, 1, packageBacking.get(), *button1, \"rate_button1_bg\", "
                           "\"RateScreen_rate_button1_bg\", ",
                           "allObjects = {button1, rate_button1_bg, rate_button1_area, remove};",
                           "assignHitArea(*button1, rate_button1_area);", "rate_buttonCollection = {button1};"})
    EXPECT_NE(files.source.find(part), std::string::npos) << part;
}

// The process id in the directory name keeps test runs going on at the same time out of each
// other's files.
TEST(ScenegenToolTest, ExitsNonZeroWithTheFaultyLine) {
  const auto dir = std::filesystem::temp_directory_path() / ("drelmoor-scenegen-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto data = dir / "Bad.scene";
  // The unnamed stream is destroyed at the end of this statement, which writes and closes the file
  // before the tool reads it.
  std::ofstream(data) << "doc Bad\n0 image a\n1 image b in=nowhere\n";
  const std::string command = std::string(DRELMOOR_BUILD_DIR) + "/tools/scenegen --out " + (dir / "out").string() +
                              " " + data.string() + " 2> " + (dir / "err").string();
  const int status = std::system(command.c_str());
  EXPECT_NE(status, 0);
  std::stringstream err;
  err << std::ifstream(dir / "err").rdbuf();
  EXPECT_EQ(err.str(), data.string() + ":3: unknown parent nowhere\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "out" / "Bad.h"));
  // Reached even when a check above fails, because they are all EXPECT and none ends the test
  // early.
  std::filesystem::remove_all(dir);
}

}  // namespace
