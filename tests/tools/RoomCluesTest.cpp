// Every room, checked as a player would look at it: each picture a solution
// depends on shows what the player needs (a dial's state, a button's number,
// a note's code), and each clue in the built package says what solves its
// puzzle. The clues are made out of the scene data; the solutions are the
// rooms' walkthroughs, which their scripts prove to finish the rooms.
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Artgen.h"
#include "SceneData.h"

namespace {

const std::string testDir = DRELMOOR_TEST_DIR;
const std::string buildDir = DRELMOOR_BUILD_DIR;

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// What a package's pictures say, by asset: words and clue.
struct Said {
  std::string words, clue;
};
std::map<std::string, Said> labelsOf(const std::string& package) {
  std::map<std::string, Said> out;
  int code = 0;
  zip_t* archive = zip_open(package.c_str(), ZIP_RDONLY, &code);
  if (!archive) return out;
  zip_stat_t stat;
  if (zip_stat(archive, artgen::labelListName, 0, &stat) == 0) {
    std::string text(stat.size, '\0');
    zip_file_t* file = zip_fopen(archive, artgen::labelListName, 0);
    zip_fread(file, text.data(), stat.size);
    zip_fclose(file);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> f;
      std::istringstream fields(line);
      for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
      if (f.size() >= 3) out[f[0]] = {f[1], f[2]};
    }
  }
  zip_discard(archive);
  return out;
}

struct RoomFiles {
  std::string room;         // "Room1"
  std::string walkthrough;  // its script
};
void PrintTo(const RoomFiles& files, std::ostream* out) { *out << files.room; }

std::vector<RoomFiles> rooms() {
  std::vector<RoomFiles> out;
  for (int n = 1; n <= 18; ++n)
    out.push_back({"Room" + std::to_string(n), "room" + std::to_string(n) + "_walkthrough"});
  out.push_back({"RoomSpecial1", "secretroom_walkthrough"});
  return out;
}

// The objects a walkthrough taps, in order, as DOCUMENT.OBJECT.
std::vector<std::string> tapsOf(const std::string& script) {
  std::vector<std::string> taps;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("tap ")) taps.push_back(line.substr(4));
  return taps;
}

std::string assetOf(const scenegen::Document& doc, const scenegen::Object& o) {
  return o.asset.empty() ? doc.name + "_" + o.name : o.asset;
}

std::string clueText(const artgen::Clue& clue) {
  std::string text;
  for (const auto& line : clue.lines) {
    if (!text.empty()) text += " | ";
    for (std::size_t k = 0; k < line.size(); ++k) text += (k ? " " : "") + line[k].text;
  }
  return text;
}

// A picture that is one state of a group: the group is what the player taps.
bool isState(const scenegen::Document& doc, const scenegen::Object& o) {
  const scenegen::Object* group = doc.find(o.parent);
  return o.kind == scenegen::Kind::Image && group && !group->kids;
}

// The clue names the pieces of one collection once each in their order: it
// pictures where they belong (the home pattern of a swap puzzle).
bool namesAHomePattern(const scenegen::Document& doc, const std::vector<std::string>& names) {
  for (const scenegen::Collection& c : doc.collections)
    if (!c.ofCollections && c.members == names) return true;
  return false;
}

class RoomCluesTest : public ::testing::TestWithParam<RoomFiles> {};

TEST_P(RoomCluesTest, EveryPictureASolutionDependsOnCarriesItsClue) {
  const RoomFiles& files = GetParam();
  const std::string sceneFile = testDir + "/../data/scenes/" + files.room + ".scene";
  auto documents = scenegen::parseScenes(readText(sceneFile), sceneFile);
  for (auto& d : documents) scenegen::applyPlaceholderLayout(d);
  const auto vocabulary =
      artgen::readVocabulary(readText(testDir + "/../data/scenes/PlayerWords.table"), "PlayerWords.table");
  const auto said = labelsOf(buildDir + "/Data/Rooms/" + files.room + ".zip");
  ASSERT_FALSE(said.empty()) << "no label list in the room's package";
  const auto taps = tapsOf(readText(testDir + "/scripts/" + files.walkthrough + ".script"));
  ASSERT_FALSE(taps.empty());

  auto find = [&](const std::string& qualified) -> std::pair<const scenegen::Document*, const scenegen::Object*> {
    const auto dot = qualified.find('.');
    for (const auto& d : documents)
      if (d.name == qualified.substr(0, dot)) return {&d, d.find(qualified.substr(dot + 1))};
    return {nullptr, nullptr};
  };

  // A dial the walkthrough turns shows which state it stands on: each of
  // its states says something of its own. Whatever else it taps says what
  // it is.
  std::set<std::string> checked;
  for (const std::string& tap : taps) {
    if (!checked.insert(tap).second) continue;
    const auto [doc, o] = find(tap);
    if (!doc) continue;  // a screen's control, on the way to the room
    ASSERT_TRUE(o) << tap << " is in no scene of the room";
    std::vector<std::string> states;
    for (const auto& child : doc->objects)
      if (child.parent == o->name && isState(*doc, child)) states.push_back(said.at(assetOf(*doc, child)).words);
    if (states.size() >= 2) {
      std::set<std::string> distinct(states.begin(), states.end());
      EXPECT_EQ(distinct.size(), states.size()) << tap << ": two of its states look alike";
      EXPECT_FALSE(distinct.count("")) << tap << ": a state says nothing";
    } else if (o->kind == scenegen::Kind::Image) {
      const Said& words = said.at(assetOf(*doc, *o));
      EXPECT_FALSE(words.words.empty() && words.clue.empty()) << tap << " says nothing";
    } else {
      EXPECT_FALSE(artgen::playerWords(*o, sceneFile, vocabulary).empty()) << tap << " says nothing";
    }
  }

  // Each clue is in its picture, and it is right: the states it names are
  // those that open their lock, the buttons it names are pressed in that
  // order by the walkthrough, the pieces it names stand in their order.
  int clues = 0;
  for (const auto& doc : documents)
    for (const auto& o : doc.objects) {
      if (o.clue.empty()) continue;
      ++clues;
      SCOPED_TRACE(doc.name + "." + o.name);
      const artgen::Clue clue = artgen::clueOf(documents, doc, o, sceneFile, vocabulary);
      EXPECT_EQ(said.at(assetOf(doc, o)).clue, clueText(clue)) << "the package's picture does not carry the clue";
      std::vector<std::string> pressed, pieces;
      const scenegen::Document* piecesDoc = nullptr;
      for (const auto& [namedDoc, named] : clue.names) {
        if (isState(*namedDoc, *named)) {
          EXPECT_TRUE(named->correct) << named->name << " is not the state that opens its lock";
        } else {
          pressed.push_back(namedDoc->name + "." + named->name);
          pieces.push_back(named->name);
          piecesDoc = namedDoc;
        }
      }
      if (pressed.empty() || namesAHomePattern(*piecesDoc, pieces)) continue;
      std::vector<std::string> presses;
      const std::set<std::string> buttons(pressed.begin(), pressed.end());
      std::copy_if(taps.begin(), taps.end(), std::back_inserter(presses),
                   [&](const std::string& t) { return buttons.count(t) > 0; });
      EXPECT_TRUE(std::search(presses.begin(), presses.end(), pressed.begin(), pressed.end()) != presses.end())
          << "the walkthrough does not press them in the clue's order";
    }
  // Every room but the first four has a puzzle whose solution a clue shows
  // (room 2's memory and room 4's use of items need none).
  if (files.room != "Room2" && files.room != "Room4") EXPECT_GT(clues, 0) << "no clue in the room";
}

INSTANTIATE_TEST_SUITE_P(AllRooms, RoomCluesTest, ::testing::ValuesIn(rooms()),
                         [](const auto& info) { return info.param.room; });

// No picture of any package shows an asset name: no underscores, no
// "bitmap" numbers, no scene's class name.
TEST(PlayerWordsTest, NoPictureShowsAnAssetName) {
  std::vector<std::string> packages = {buildDir + "/Data/Menu.zip"};
  std::set<std::string> documentNames;
  for (const auto& entry : std::filesystem::directory_iterator(testDir + "/../data/scenes")) {
    if (entry.path().extension() != ".scene") continue;
    const std::string stem = entry.path().stem().string();
    if (stem.starts_with("Room")) packages.push_back(buildDir + "/Data/Rooms/" + stem + ".zip");
    for (const auto& d : scenegen::parseScenes(readText(entry.path().string()), stem)) documentNames.insert(d.className);
  }
  for (const std::string& package : packages) {
    const auto said = labelsOf(package);
    EXPECT_FALSE(said.empty()) << package;
    for (const auto& [asset, words] : said) {
      for (const std::string& text : {words.words, words.clue}) {
        EXPECT_EQ(text.find('_'), std::string::npos) << asset << " says " << text;
        EXPECT_EQ(text.find("bitmap"), std::string::npos) << asset << " says " << text;
        for (const std::string& name : documentNames)
          EXPECT_EQ(text.find(name), std::string::npos) << asset << " says " << text;
      }
    }
  }
}

}  // namespace
