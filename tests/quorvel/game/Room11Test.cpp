// Room 11's documents as the room builds them (the object order is the
// replay's, the start states and tap flags are the room's), its horse lock,
// where the window's seeded start puts the pieces and where the marker goes,
// the light that follows the solved window into the nave and the tomb, and
// the room's sound table on the messages its scripts never send.
#include "quorvel/game/Room11.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/scenes/Room11Items.h"
#include "quorvel/scenes/Room11Library.h"
#include "quorvel/scenes/Room11Main.h"
#include "quorvel/scenes/Room11Tomb.h"
#include "quorvel/scenes/Room11Window.h"
#include "quorvel/sounds/SoundsRoom11.h"
#include "runtime/Runtime.h"

namespace quorvel::game {
namespace {

using testing::namesOf;
using testing::Object;
using testing::tap;
using testing::words;
using Place = std::array<double, 2>;

constexpr int kSeed = 11;
constexpr std::size_t kMainScene = 1, kLibraryScene = 5, kTombScene = 7, kWindowScene = 8;
// The window's group stands at 215, 160.
constexpr double kWindowX = 215, kWindowY = 160;

// Slot j's place in the window's group: five across, three down, 121 and 106
// apart, by the pieces' centre 60, 53.
Place slot(int j) { return {60.0 + 121 * (j % 5), 53.0 + 106 * (j / 5)}; }

class Room11Test : public testing::RoomFixture<Room11, kSeed> {
 protected:
  std::shared_ptr<scenes::Room11Window> window() const { return scene<scenes::Room11Window>(kWindowScene); }
  std::vector<Place> board() const {
    std::vector<Place> places;
    for (const auto& piece : window()->window_sliceCollection) places.push_back({piece->x(), piece->y()});
    return places;
  }
  // Puts the glass in, so that the pieces show and take taps.
  void putGlass() {
    const auto items = scene<scenes::Room11Items>(0);
    room_->inventory().addItem(items->glass, false);
    tapWith(items->glass, window()->putGlass);
    ASSERT_TRUE(window()->window->enabled());
  }
  // Each wrong slot in turn gets its own piece.
  void solveWindow() {
    const auto& pieces = window()->window_sliceCollection;
    for (int j = 0; j < 15; ++j) {
      const Place want = slot(j);
      for (const auto& piece : pieces) {
        if (Place{piece->x(), piece->y()} != want || piece == pieces[j]) continue;
        tap(piece);
        tap(pieces[j]);
      }
    }
  }
};

TEST_F(Room11Test, TheHorsesShareTheRightHorsesPicturesAndOpenWithOneTurnEach) {
  const auto library = scene<scenes::Room11Library>(kLibraryScene);
  EXPECT_EQ(namesOf(library->horseCollection, [](auto&) { return true; }), words("horse1 horse2 horse3 horse4"));
  ASSERT_EQ(library->horseCollection_sCollection.size(), 4u);
  const char* const start[] = {"horse1_s2", "horse2_s4", "horse3_s1", "horse4_s3"};
  const char* const solution[] = {"horse1_s3", "horse2_s1", "horse3_s2", "horse4_s4"};
  for (int horse = 0; horse < 4; ++horse) {
    const auto& states = library->horseCollection_sCollection[horse];
    const std::string stem = "horse" + std::to_string(horse + 1) + "_s";
    SCOPED_TRACE(stem);
    ASSERT_EQ(states.size(), 4u);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(states[k]->name(), stem + std::to_string(k + 1));
      EXPECT_EQ(states[k]->itemName, "Room11Library_horse4_s" + std::to_string(k + 1));
      EXPECT_EQ(states[k]->blendMode(), runtime::BlendMode::Multiply);
    }
    EXPECT_EQ(namesOf(states, [](auto& o) { return o.enabled(); }), std::vector<std::string>{start[horse]});
    EXPECT_EQ(namesOf(states, [](auto& o) { return o.isCorrect; }), std::vector<std::string>{solution[horse]});
  }

  // One turn each, the right three first: the door opens on the last.
  for (const int horse : {1, 2, 3}) tap(library->horseCollection[horse]);
  EXPECT_FALSE(library->secretDoor->enabled());
  tap(library->horseCollection[0]);
  EXPECT_TRUE(library->secretDoor->enabled());
  EXPECT_TRUE(library->rosette->enabled());
  // Solved for good: a horse turns no more.
  tap(library->horseCollection[0]);
  EXPECT_TRUE(library->horse1_s3->enabled());
  EXPECT_FALSE(library->horse1_s4->enabled());
}

TEST_F(Room11Test, TheSeededStartPutsEachPieceInTheSlotTheSeedGives) {
  // The generator seeded 0 + 11 shuffles the fifteen pieces so that slots 0
  // to 14 hold the pieces 6 0 14 9 12 2 13 1 8 10 7 3 11 5 4.
  constexpr std::array<int, 15> pieceInSlot = {6, 0, 14, 9, 12, 2, 13, 1, 8, 10, 7, 3, 11, 5, 4};
  std::vector<Place> want(15);
  for (int j = 0; j < 15; ++j) want[pieceInSlot[j]] = slot(j);
  EXPECT_EQ(board(), want);
  const auto again = std::make_shared<Room11>(nullptr, kSeed);
  const auto& pieces = testing::scene<scenes::Room11Window>(*again, kWindowScene)->window_sliceCollection;
  for (int k = 0; k < 15; ++k) EXPECT_EQ((Place{pieces[k]->x(), pieces[k]->y()}), want[k]) << "piece " << k;
}

TEST_F(Room11Test, TheMarkerCentresOnTheSelectedPieceAndARecordOfSwapsRebuildsTheBoard) {
  putGlass();
  const auto scene = window();
  const auto& pieces = scene->window_sliceCollection;
  tap(pieces[0]);  // in slot 1 at the start
  ASSERT_TRUE(scene->marker->enabled());
  EXPECT_DOUBLE_EQ(scene->marker->x(), kWindowX + slot(1)[0]);
  EXPECT_DOUBLE_EQ(scene->marker->y(), kWindowY + slot(1)[1]);
  tap(pieces[0]);
  EXPECT_FALSE(scene->marker->enabled());

  // Pieces 6 and 0 trade places: 0 comes home to slot 0, 6 goes to slot 1.
  tap(pieces[6]);
  tap(pieces[0]);
  EXPECT_EQ((Place{pieces[6]->x(), pieces[6]->y()}), slot(1));
  EXPECT_EQ((Place{pieces[0]->x(), pieces[0]->y()}), slot(0));
  tap(pieces[14]);
  tap(pieces[3]);
  const auto after = board();
  const auto loaded = std::make_shared<Room11>(nullptr, kSeed);
  loaded->loadFromReplay(room_->replay());
  const auto& loadedPieces = testing::scene<scenes::Room11Window>(*loaded, kWindowScene)->window_sliceCollection;
  for (int k = 0; k < 15; ++k)
    EXPECT_EQ((Place{loadedPieces[k]->x(), loadedPieces[k]->y()}), after[k]) << "piece " << k;
  EXPECT_EQ(loaded->replay(), room_->replay());
}

TEST_F(Room11Test, TheSolvedWindowsLightFallsIntoTheNaveAndOntoTheTomb) {
  const auto main = scene<scenes::Room11Main>(kMainScene);
  const auto tomb = scene<scenes::Room11Tomb>(kTombScene);
  putGlass();
  solveWindow();
  for (const auto& light : {window()->windowCorrect, main->windowCorrect, tomb->windowCorrect})
    EXPECT_TRUE(light->enabled()) << light->documentName;
  EXPECT_TRUE(tomb->tombSwitch->enabled());
  EXPECT_FALSE(window()->marker->enabled());
  for (const auto& piece : window()->window_sliceCollection) EXPECT_FALSE(piece->mouseEnabled()) << piece->name();
}

TEST(SoundsRoom11Test, EachChangeHasItsSoundAndTheRestFallsThrough) {
  const sounds::SoundsRoom11 table;
  const testing::SoundCase cases[] = {
      {"SceneStack.pop.Room11Library", "Common_StoneWalk"},
      {"SceneStack.push.Room11Window", "Common_StoneWalk"},
      {"Combination.next", "Common_WoodBoxClick"},
      {"Room11Window.windowCorrect.show", "Room11_WindowLight"},
      {"Room11Library.secretDoor.show", "Room11_SecretWoodDoorOpen"},
      {"Room11Library.doorOpen.show", "Room11_SecretWoodDoorUnlock"},
      {"Room11Door.gateOpen.show", "Room11_UnlockOpenCellDoor"},
      {"Room11Main.windowCorrect.show", nullptr},  // the followers' copies are silent anyway
      {"Room11Window.windowCorrect.hide", nullptr},
      {"Room11Window.putGlass.show", nullptr},
      {"Room11Window.swap.marker.window_slice1", nullptr},
      {"Room11Door.keyDown.hide", nullptr},
      {"Room11Gate.fire.used.chaliceCandle", nullptr},
      {"Room11Pews.diamond.hide", nullptr},  // the common table's diamond
      {"Inventory.add.chaliceWax", nullptr},
      {"room.exit.roomFinished", nullptr},
  };
  testing::expectSounds(table, cases);
  // The glass sounds, one of three at random, for every swap and for the
  // glass put in.
  const std::vector<std::string> glass = {"Room11_Glass1", "Room11_Glass2", "Room11_Glass3"};
  for (const char* message : {"Room11Window.swap.window_slice14.window_slice0",
                              "Room11Window.swap.window_slice3.window_slice12", "Room11Window.putGlass.hide"}) {
    const auto* clips = table.match(message);
    ASSERT_NE(clips, nullptr) << message;
    EXPECT_EQ(*clips, glass) << message;
  }
}

}  // namespace
}  // namespace quorvel::game
