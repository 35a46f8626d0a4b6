// The secret room as the scripts cannot see it: every document's objects in
// their replay order with their start states and taps, the stone grids'
// shared pictures and their one start arrangement from the room's seed, the
// tool box's selector rows and their silent markers, the console's code in
// its correct flags, the objects that follow each other between scenes, and
// the sound table on the messages the scripts never send.
#include "quorvel/game/RoomSpecial1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/export/ExporterSupportSound.h"
#include "quorvel/scenes/RoomSpecial1Floor.h"
#include "quorvel/scenes/RoomSpecial1GridPuzzle.h"
#include "quorvel/scenes/RoomSpecial1Items.h"
#include "quorvel/scenes/RoomSpecial1Screen.h"
#include "quorvel/scenes/RoomSpecial1ToolBox.h"
#include "quorvel/scenes/RoomSpecial1Vault.h"
#include "quorvel/sounds/SoundsRoomSpecial1.h"

namespace quorvel::game {
namespace {

using testing::namesOf;
using testing::Object;
using testing::tap;
using quorvel::testing::numbered;
using quorvel::testing::words;

// These are positions in the room's scene list, used both for typed access and for lookup by name.
// If the room's scene order changes, they must change with it.
constexpr std::size_t kBack = 0, kBars = 2, kCounter = 3, kFloor = 4, kGrid = 5, kItems = 6, kMain = 7,
                      kScreen = 11, kTicketMachine = 12, kToolBox = 13, kTreasury = 14, kVault = 15;

using RoomSpecial1Test = testing::RoomFixture<RoomSpecial1, 101>;

// The slice that the room's seed deals into each slot, the same for all
// three grids.
constexpr int kDealt[25] = {7, 15, 19, 1, 12, 20, 18, 10, 23, 21, 3, 0, 13, 6, 9, 24, 8, 4, 22, 2, 5, 14, 11, 17, 16};

// The outer loop takes the grids and the inner one the slots, row by row. For each slot kDealt
// gives the slice that should lie there, and that slice's name, picture and position are checked.
// Slices are indexed by their own number and not by place, so a slice found elsewhere shows up as
// a wrong x or y.
TEST_F(RoomSpecial1Test, TheThreeGridsAreDealtAlikeFromTheSeedAndShareTheirPicturesByKind) {
  const auto grid = scene<scenes::RoomSpecial1GridPuzzle>(kGrid);
  // The picture each slice shows, by its number; grid A's own table, B a
  // chequerboard of A's slices 0 and 1, C its kinds over A's 0 and 1 and its
  // own slice 8.
  const int picturesA[25] = {0, 1, 0, 1, 0, 0, 6, 7, 6, 7, 10, 11, 12, 11, 12, 15, 11, 17, 11, 17, 20, 21, 22, 21, 22};
  // Indexed by slice as well as by slot. Kinds 1 and 2 borrow A's slices 0 and 1, hence the minus
  // one in the picture function, and kind 3 has C's slice 8, the first of its kind in this table.
  const int kindsC[25] = {1, 1, 1, 1, 1, 1, 2, 2, 3, 1, 1, 2, 3, 2, 1, 1, 3, 2, 2, 1, 1, 1, 1, 1, 1};
  const std::string asset = "RoomSpecial1GridPuzzle_swapPuzzle";
  // The slices are held by reference, so the scene must live as long as these rows. The picture
  // function takes a slice's number, and rightAtStart counts the slots that already hold a slice
  // of the slot's own kind.
  struct Grid {
    const char* name;
    const std::vector<Object>& slices;
    Object group;
    std::function<std::string(int)> picture;
    int rightAtStart;
  };
  const Grid grids[] = {
      {"A", grid->swapPuzzleA_sliceCollection, grid->swapPuzzleA,
       [&](int k) { return asset + "A_slice" + std::to_string(picturesA[k]); }, 15},
      {"B", grid->swapPuzzleB_sliceCollection, grid->swapPuzzleB,
       [&](int k) { return asset + "A_slice" + std::to_string(k % 2); }, 9},
      {"C", grid->swapPuzzleC_sliceCollection, grid->swapPuzzleC,
       [&](int k) { return kindsC[k] == 3 ? asset + "C_slice8" : asset + "A_slice" + std::to_string(kindsC[k] - 1); },
       14},
  };
  // Called with a column, not a slice number: rows are 5 wide, so the parity of the number flips
  // from row to row. Slice 5 stands in column 0 and is of kind 1 although 5 is odd.
  const auto kindA = [](int k) { return k % 2 == 0 ? 1 : 2; };  // stripes by column, 5 wide
  // Row plus column has the same parity as the number itself, because 5 is odd. Slice 7 is in row
  // 1, column 2, and the sum 3 gives kind 2, which agrees with the picture 7 % 2 = 1 listed for
  // grid B.
  const auto kindB = [](int k) { return (k / 5 + k % 5) % 2 == 0 ? 1 : 2; };
  for (const Grid& g : grids) {
    SCOPED_TRACE(g.name);
    ASSERT_EQ(g.slices.size(), 25u);
    // All three groups stand at the same point, so the grids take each other's place on the
    // screen.
    EXPECT_DOUBLE_EQ(g.group->x(), 265);
    EXPECT_DOUBLE_EQ(g.group->y(), 109);
    int right = 0;
    for (int slot = 0; slot < 25; ++slot) {
      const int k = kDealt[slot];
      const auto& slice = g.slices[k];
      EXPECT_EQ(slice->name(), std::string("swapPuzzle") + g.name + "_slice" + std::to_string(k));
      EXPECT_EQ(slice->itemName, g.picture(k)) << slice->name();
      // Slots are 100 by 100 and a slice's position is the middle of its slot. Slot 7 is column 2
      // of row 1, so slice 10, dealt there, stands at 250, 150.
      EXPECT_DOUBLE_EQ(slice->x(), 100 * (slot % 5) + 50) << slice->name();
      EXPECT_DOUBLE_EQ(slice->y(), 100 * (slot / 5) + 50) << slice->name();
      // The slice's kind travels with its number and the slot's kind stays with the place. In grid
      // A slot 0 holds slice 7 from column 2, and both are of kind 1, so it counts as right. Slot
      // 1 holds slice 15 from column 0, kind 1 against kind 2, so it doesn't.
      const int kindOfSlice = g.name[0] == 'A' ? kindA(k % 5) : g.name[0] == 'B' ? kindB(k) : kindsC[k];
      const int kindOfSlot = g.name[0] == 'A' ? kindA(slot % 5) : g.name[0] == 'B' ? kindB(slot) : kindsC[slot];
      right += kindOfSlice == kindOfSlot;
    }
    EXPECT_EQ(right, g.rightAtStart);
  }
  EXPECT_DOUBLE_EQ(grid->diamondz->startAlpha(), 0.560784313725);
  // This is the grid's end of the solved pair that the test of shared objects follows to the
  // treasury.
  EXPECT_EQ(grid->sharedSprites(), std::vector<Object>{grid->solved});
}

// Grid A starts with 15 of 25 slots right, so ten slices stand in the other kind's place and five
// swaps can put them right. The list has those five, with the neutral swap of 7 and 12 put before
// the last.
TEST_F(RoomSpecial1Test, GridAIsSolvedByKindsWhateverPictureStandsWhere) {
  const auto grid = scene<scenes::RoomSpecial1GridPuzzle>(kGrid);
  const auto& a = grid->swapPuzzleA_sliceCollection;
  // Slices 15 and 21 stand in each other's kind; 0 and 2 are both of kind 1
  // with one picture, 7 and 12 of kind 1 with two: swapping those changes
  // nothing that counts.
  const std::vector<std::pair<int, int>> swaps = {{15, 21}, {3, 0}, {13, 22}, {14, 11}, {7, 12}, {17, 16}};
  std::vector<std::string> messages = messagesDuring([&] {
    // The loop stops one pair short. The four swaps that count bring the grid from 15 to 23 right,
    // and the neutral one must neither help nor harm.
    for (std::size_t n = 0; n + 1 < swaps.size(); ++n) {
      // The first tap only picks a slice and shows the marker, and the second makes the swap and
      // hides it. The vector is indexed by slice number, so a slice is still found after it has
      // moved.
      tap(a[swaps[n].first]);
      EXPECT_TRUE(grid->marker->enabled());
      tap(a[swaps[n].second]);
      EXPECT_FALSE(grid->marker->enabled());
    }
    EXPECT_TRUE(grid->swapPuzzleA->enabled()) << "one swap still wrong";
    // The last pair, 17 and 16, takes the count from 23 to 25.
    tap(a[17]);
    tap(a[16]);
  });
  // Solving hands over to the next grid within the same tap: A goes with its hint, and B comes
  // with its own.
  EXPECT_FALSE(grid->swapPuzzleA->enabled());
  EXPECT_TRUE(grid->swapPuzzleB->enabled());
  EXPECT_TRUE(grid->hintB->enabled());
  EXPECT_FALSE(grid->hintA->enabled());
  // A swap that changes nothing in the count is still announced. The message names the slices in
  // the order they were tapped, a form that the sound table matches too.
  EXPECT_NE(std::find(messages.begin(), messages.end(), "RoomSpecial1GridPuzzle.swap.swapPuzzleA_slice7.swapPuzzleA_slice12"),
            messages.end());
  EXPECT_FALSE(a[0]->mouseEnabled()) << "a solved grid takes no taps";
}

// The first half checks the layout of both rows and the second half taps through them. The two
// collections of a row run side by side, so marker k belongs to selector k.
TEST_F(RoomSpecial1Test, TheSelectorRowsRunFromTheRightAndMarkOneSelectorEachWithoutAMessage) {
  const auto box = scene<scenes::RoomSpecial1ToolBox>(kToolBox);
  struct Row {
    const std::vector<Object>& selectors;
    const std::vector<Object>& markers;
  };
  for (const Row& row : {Row{box->topCollection, box->markerTopCollection},
                         Row{box->bottomCollection, box->markerBottomCollection}}) {
    ASSERT_EQ(row.selectors.size(), 8u);
    ASSERT_EQ(row.markers.size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) {
      const auto& area = row.selectors[k]->hitArea();
      const auto& marker = row.markers[k];
      SCOPED_TRACE(marker->name());
      // The index rises while x falls. The last selector has no neighbour after it, so it is left
      // out of the comparison.
      if (k + 1 < 8) {
        EXPECT_GT(area->x(), row.selectors[k + 1]->hitArea()->x());
      }
      // A marker lies exactly over its selector's hit area. All sixteen show the one picture,
      // markerTop8, also in the bottom row, so they are told apart by name and place alone.
      EXPECT_DOUBLE_EQ(marker->x(), area->x());
      EXPECT_DOUBLE_EQ(marker->y(), area->y());
      EXPECT_EQ(marker->itemName, "RoomSpecial1ToolBox_markerTop8");
      EXPECT_EQ(marker->blendMode(), runtime::BlendMode::Multiply);
      EXPECT_NEAR(marker->startAlpha(), 0.8, 1e-9);
      EXPECT_FALSE(marker->isCorrect);
    }
  }
  EXPECT_LT(box->topCollection[0]->hitArea()->y(), box->bottomCollection[0]->hitArea()->y());

  // The lever comes first, while no selector has been tapped. Then top2 must replace top3 in its
  // row, leave the bottom row's choice alone, and stay marked at its second tap instead of
  // switching off.
  const auto messages = messagesDuring([&] {
    tap(box->lever);
    tap(box->top3);
    tap(box->bottom6);
    tap(box->top2);
    tap(box->top2);
  });
  // The list of all shown markers is compared, so a leftover markerTop3 or a second mark in a row
  // would fail.
  EXPECT_EQ(namesOf(box->markerTopCollection, [](auto& o) { return o.enabled(); }), words("markerTop2"));
  EXPECT_EQ(namesOf(box->markerBottomCollection, [](auto& o) { return o.enabled(); }), words("markerBottom6"));
  // Comparing the complete list is what proves the silence: five taps give five used messages, and
  // a show or hide of a marker would be an extra entry.
  EXPECT_EQ(messages, words("RoomSpecial1ToolBox.lever.used.emptyHanded RoomSpecial1ToolBox.top3.used.emptyHanded "
                            "RoomSpecial1ToolBox.bottom6.used.emptyHanded RoomSpecial1ToolBox.top2.used.emptyHanded "
                            "RoomSpecial1ToolBox.top2.used.emptyHanded"))
      << "the first lever tap did nothing; the markers change silently";
  EXPECT_FALSE(box->open->enabled());

  // Without the puzzle element placed, the lever opens the box.
  tap(box->lever);
  EXPECT_TRUE(box->open->enabled());
  EXPECT_TRUE(box->hook->enabled());
  EXPECT_TRUE(box->blowTorch->enabled());
  EXPECT_FALSE(box->lever->enabled());
  EXPECT_TRUE(box->cover->enabled());
}

// The correct code is read from the isCorrect flags of the display states and not by typing it, so
// a second flagged digit in a display would be noticed as well.
TEST_F(RoomSpecial1Test, TheConsoleCodeIsOneDigitFlaggedInEachDisplayInKeyOrder) {
  const auto screen = scene<scenes::RoomSpecial1Screen>(kScreen);
  ASSERT_EQ(screen->keyCollection.size(), 10u);
  const auto& displays = screen->displayCollection_sCollection;
  ASSERT_EQ(displays.size(), 4u);
  // These are state numbers, which count from 1, so the digit 0 is state 10, as it is the tenth
  // key.
  const int code[4] = {1, 5, 2, 10};  // the digits 1 5 2 0
  for (std::size_t d = 0; d < 4; ++d) {
    ASSERT_EQ(displays[d].size(), 10u);
    EXPECT_EQ(namesOf(displays[d], [](auto& o) { return o.isCorrect; }),
              words("display" + std::to_string(d + 1) + "_s" + std::to_string(code[d])));
    // With s1 first, the states stand in the order of the keys, and a key's index can serve as its
    // digit's index in each display.
    EXPECT_EQ(displays[d][0]->name(), "display" + std::to_string(d + 1) + "_s1");
    if (d > 0) {
      EXPECT_GT(screen->displayCollection[d]->x(), screen->displayCollection[d - 1]->x());
    }
  }
  // key1 to key5 above, each row from the left.
  for (std::size_t k = 0; k < 10; ++k) {
    const auto& area = screen->keyCollection[k]->hitArea();
    // Checked both ways: the first five keys share key1's y exactly, and the other five must not.
    EXPECT_EQ(area->y() == screen->key1->hitArea()->y(), k < 5) << k;
    // Keys 0 and 5 begin a row and have no neighbour on their left.
    if (k % 5) {
      EXPECT_GT(area->x(), screen->keyCollection[k - 1]->hitArea()->x()) << k;
    }
  }
}

TEST_F(RoomSpecial1Test, TheCoinStaysInHandForTheFourScrewsAndGoesWithTheLast) {
  const auto floor = scene<scenes::RoomSpecial1Floor>(kFloor);
  const auto items = scene<scenes::RoomSpecial1Items>(kItems);
  room_->inventory().addItem(items->coin, false);
  room_->inventory().addItem(items->ticket, false);
  tapWith(items->ticket, floor->screw2);
  EXPECT_TRUE(floor->screw2->enabled()) << "only the coin turns a screw";
  // The coin is selected once and the screws are then plainly tapped, so the selection has to
  // survive each use. The order 3, 1, 4, 2 shows that the screws may go in an order other than
  // their numbering.
  room_->inventory().setSelectedItem(items->coin);
  for (const auto& screw : {floor->screw3, floor->screw1, floor->screw4}) {
    tap(screw);
    EXPECT_FALSE(screw->enabled());
    EXPECT_EQ(room_->inventory().selectedItem(), items->coin);
  }
  // Three screws out are not enough: the button must wait for the fourth, whichever that is.
  EXPECT_FALSE(floor->button->enabled());
  tap(floor->screw2);
  EXPECT_TRUE(floor->boxOpen->enabled());
  EXPECT_TRUE(floor->button->enabled());
  // The coin leaves the inventory with the last screw, and the selection has to be emptied too, or
  // it would still point to an item no longer held.
  EXPECT_FALSE(room_->inventory().hasItem(items->coin));
  EXPECT_EQ(room_->inventory().selectedItem(), nullptr);
}

TEST_F(RoomSpecial1Test, SharedObjectsFollowTheirNamesakesAcrossTheRoom) {
  const std::pair<testing::Named, testing::Named> pairs[] = {
      {{kBack, "rope"}, {kBars, "rope"}},
      {{kBack, "officeDoorOpen"}, {kCounter, "officeDoorOpen"}},
      {{kFloor, "cordConnected"}, {kMain, "cordConnected"}},
      {{kMain, "machineActive"}, {kTicketMachine, "machineActive"}},
      {{kFloor, "cordMachine"}, {kTicketMachine, "cordMachine"}},
      {{kGrid, "solved"}, {kTreasury, "solved"}},
  };
  // Both ends of each pair are given by scene and name, as the two objects carry the same name in
  // different scenes.
  testing::expectFollowEachOther(*room_, pairs);
  // Six pairs and no object following more than one other.
  for (const auto& [a, b] : pairs)
    for (const auto& [scene, name] : {a, b})
      EXPECT_EQ(testing::objectNamed(*room_, scene, name)->followersInternal().size(), 1u) << name;
  const auto object = [&](std::size_t scene, const char* name) { return testing::objectNamed(*room_, scene, name); };
  // The power cord in the machine shows the floor's end of it; connected
  // there, the machine's copy goes silently.
  const auto items = scene<scenes::RoomSpecial1Items>(kItems);
  room_->inventory().addItem(items->powerCord, false);
  // The cord is placed in the ticket machine's scene, and what appears in the floor's scene comes
  // through the cordMachine pair.
  tapWith(items->powerCord, object(kTicketMachine, "placeCord"));
  EXPECT_TRUE(object(kFloor, "cordMachine")->enabled());
  const auto played = messagesDuring([&] { tap(object(kFloor, "cordMachine")); });
  // Counting, and not just finding, also catches a change that is announced twice. The object
  // acted on speaks once and its follower not at all.
  EXPECT_EQ(std::count(played.begin(), played.end(), "RoomSpecial1Floor.cordMachine.hide"), 1);
  EXPECT_EQ(std::count(played.begin(), played.end(), "RoomSpecial1TicketMachine.cordMachine.hide"), 0);
  EXPECT_TRUE(object(kMain, "machineActive")->enabled());
  EXPECT_FALSE(object(kTicketMachine, "cordMachine")->enabled());
  // machineActive has come on in the main scene, yet no message may carry that scene's name: it
  // changed there as a follower.
  for (const auto& message : played) EXPECT_FALSE(message.starts_with("RoomSpecial1Main.")) << message;
}

TEST_F(RoomSpecial1Test, TheDialTurnsAboutItsCentre) {
  const auto vault = scene<scenes::RoomSpecial1Vault>(kVault);
  // Laid out at 419,211 with the pivot 99,99.
  EXPECT_DOUBLE_EQ(vault->inner->x(), 518);
  EXPECT_DOUBLE_EQ(vault->inner->y(), 310);
}

// The cases pair messages that look alike but differ in effect. A swap sounds only when both
// slices are of one grid, the balance sheet rustles when it opens but not when it closes, and for
// selectors, keys and the vault's left the held item plays no part in the choice.
TEST(SoundsRoomSpecial1Test, RegistersItsClipsInOrderAndPlaysTheRightOneForEachMessage) {
  const sounds::SoundsRoomSpecial1 table;
  const testing::SoundCase cases[] = {
      {"RoomSpecial1GridPuzzle.swap.swapPuzzleB_slice3.swapPuzzleB_slice24", "RoomSpecial1_StoneSwap"},
      {"RoomSpecial1GridPuzzle.swap.swapPuzzleA_slice3.swapPuzzleB_slice24", nullptr},
      {"RoomSpecial1ToolBox.top8.used.coin", "Common_MetalClick"},
      {"RoomSpecial1ToolBox.bottom1.used.emptyHanded", "Common_MetalClick"},
      {"RoomSpecial1ToolBox.markerTop2.show", nullptr},
      {"SceneStack.pop.RoomSpecial1Vault", "Common_StoneWalk"},
      {"SceneStack.push.RoomSpecial1OfficeSafe", "Common_StoneWalk"},
      {"SceneStack.push.RoomSpecial1Main", nullptr},
      {"SceneStack.push.RoomSpecial1BalanceSheet", "Common_Paper"},
      {"SceneStack.pop.RoomSpecial1BalanceSheet", nullptr},
      {"SceneStack.pop.RoomSpecial1PaperZoom", nullptr},
      {"RoomSpecial1Screen.key10.used.ticket", "Common_ButtonBeep"},
      {"RoomSpecial1Screen.display1_s1.show", nullptr},
      {"RoomSpecial1Vault.left.used.bigDrill", "RoomSpecial1_DoorLockerMove"},
      {"RoomSpecial1Treasury.vaultOpen.hide", "RoomSpecial1_BricksDrill"},
      {"RoomSpecial1Floor.screw3.hide", "Common_Screw"},
      {"RoomSpecial1Floor.cordConnected.show", nullptr},
      {"RoomSpecial1Floor.button.hide", nullptr},
      {"RoomSpecial1GridPuzzle.hintB.show", nullptr},
      {"RoomSpecial1GridPuzzle.diamondz.hide", nullptr},
      {"Inventory.add.diamond", nullptr},  // the common table's pick-up
  };
  testing::expectSounds(table, cases);
}

}  // namespace
}  // namespace quorvel::game
