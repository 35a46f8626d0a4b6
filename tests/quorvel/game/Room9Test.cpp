// Room 9 as the scripts cannot see it: which objects each scene hides at the
// start, the keypad's displays through a wrong code, a solved code and the
// card, where the wire puzzle's marker goes, the books that follow each
// other, and the room's sound table on the messages its scripts never send.
#include "quorvel/game/Room9.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/escapes/events/GameplayEvent.h"
#include "quorvel/scenes/Room9DoorMinigame.h"
#include "quorvel/scenes/Room9Items.h"
#include "quorvel/scenes/Room9Register.h"
#include "quorvel/scenes/Room9Right.h"
#include "quorvel/scenes/Room9Shelf.h"
#include "quorvel/sounds/SoundsRoom9.h"
#include "quorvel/util/Duration.h"

namespace quorvel::game {
namespace {

using testing::Object;
using testing::tap;

// Each test gets a Room9 built by the fixture. A scene is fetched by its number in the room
// together with its class, so the two must name the same scene: 6 goes with Room9Register and 2
// with Room9Items.
class Room9Test : public testing::RoomFixture<Room9, 9> {
 protected:
  // The display states shown, by name.
  static std::vector<std::string> shownDigits(const scenes::Room9Register& desk) {
    // The outer loop goes display by display, so the names come out in the order of the displays,
    // whatever the order of the taps. Two digits left on in one display would give an extra entry,
    // which lets one comparison check both what is shown and what is not.
    std::vector<std::string> shown;
    for (const auto& display : desk.displayCollection_sCollection)
      for (const auto& digit : display)
        if (digit->enabled()) shown.push_back(digit->name());
    return shown;
  }
};

TEST_F(Room9Test, TheKeypadClearsAWrongCodeAfterItsLockAndKeepsTheRightOne) {
  const auto desk = scene<scenes::Room9Register>(6);
  const auto items = scene<scenes::Room9Items>(2);
  const auto& keys = desk->buttonCollection;
  EXPECT_TRUE(shownDigits(*desk).empty());

  // The numbers are indices into buttonCollection, counted from 0, while the display states count
  // from 1: index 9 shows s10, index 0 shows s1 and index 4 shows s5. Each tap fills the next
  // display.
  for (const int key : {9, 0, 4}) tap(keys[key]);
  EXPECT_EQ(shownDigits(*desk), (std::vector<std::string>{"display1_s10", "display2_s1", "display3_s5"}));
  // The two advances add up: 1.9 blinks is just short of the limit and 2.1 just past it, so the
  // clearing is pinned to two blinks without depending on the exact frame.
  runtime_.advance(1.9 * util::Duration::consoleBlink());
  EXPECT_EQ(shownDigits(*desk).size(), 3u) << "the wrong code stays up for two blinks";
  runtime_.advance(0.2 * util::Duration::consoleBlink());
  EXPECT_TRUE(shownDigits(*desk).empty());
  EXPECT_FALSE(desk->solved->enabled());

  // This entry starts at display1 again, which shows that the clearing also reset the place of the
  // next digit. The code uses index 1 twice, so a key may count more than once.
  for (const int key : {1, 5, 1}) tap(keys[key]);
  const std::vector<std::string> code = {"display1_s2", "display2_s6", "display3_s2"};
  EXPECT_EQ(shownDigits(*desk), code);
  EXPECT_TRUE(desk->solved->enabled());
  runtime_.advance(1);
  tap(keys[2]);
  EXPECT_EQ(shownDigits(*desk), code) << "the solved keypad ignores its keys";

  // One tap on the card: one record entry, the card held, the drawer empty.
  const std::size_t before = room_->replay().size();
  // Two objects are called solved: the one tapped lies in the desk and is hidden by the tap, while
  // the one that lands in the inventory belongs to the items scene.
  tap(desk->solved);
  EXPECT_EQ(room_->replay().size(), before + 2);
  EXPECT_TRUE(room_->inventory().hasItem(items->solved));
  EXPECT_FALSE(desk->solved->enabled());
  EXPECT_TRUE(desk->taken->enabled());
  EXPECT_EQ(shownDigits(*desk), code);
}

TEST_F(Room9Test, TheWireMarkerGoesToTheTappedEndsCorner) {
  const auto door = scene<scenes::Room9DoorMinigame>(5);
  const auto items = scene<scenes::Room9Items>(2);
  room_->inventory().addItem(items->pincers, false);
  tapWith(items->pincers, door->chain);
  // The wire ends are tapped only after the pincers have removed the chain, so the test stops here
  // if that failed.
  ASSERT_FALSE(door->chain->enabled());

  // Source 3's area is the odd one, 99 by 99, at 560, 440.
  const std::pair<Object, std::pair<double, double>> ends[] = {
      {door->source1, {200, 440}}, {door->source3, {560, 440}}, {door->destination4, {740, 140}}};
  // The corner is the area's own x and y, not its centre: for source3 the centre would be 609.5,
  // 489.5. The second tap on the same end takes the choice back, so the next end starts with no
  // marker shown.
  for (const auto& [end, corner] : ends) {
    tap(end);
    ASSERT_TRUE(door->marker->enabled()) << end->name();
    EXPECT_DOUBLE_EQ(door->marker->x(), corner.first) << end->name();
    EXPECT_DOUBLE_EQ(door->marker->y(), corner.second) << end->name();
    tap(end);
    EXPECT_FALSE(door->marker->enabled()) << end->name();
  }
}

TEST_F(Room9Test, TheCornersBooksGoWithTheShelfsWithoutAMessage) {
  const auto shelf = scene<scenes::Room9Shelf>(1);
  const auto right = scene<scenes::Room9Right>(7);
  std::vector<std::string> messages;
  const auto token = room_->addEventListener(escapes::events::GameplayEvent::GAMEPLAY_CHANGE, [&](runtime::Event& e) {
    messages.push_back(static_cast<escapes::events::GameplayEvent&>(e).message());
  });
  // Without this check, a book that was hidden from the start would let the later check on the
  // right scene pass with nothing having followed.
  ASSERT_TRUE(right->books->enabled());
  tap(shelf->books);
  EXPECT_FALSE(shelf->books->enabled());
  EXPECT_FALSE(right->books->enabled());
  // The two searches belong together: the tapped book announces its hiding, while its follower is
  // hidden with no message of its own, so one tap gives listeners one books.hide.
  EXPECT_NE(std::find(messages.begin(), messages.end(), "Room9Shelf.books.hide"), messages.end());
  EXPECT_EQ(std::find(messages.begin(), messages.end(), "Room9Right.books.hide"), messages.end());
}

// The room's table is asked alone, without the common one. A nullptr case means that this table
// has no sound for the message, which leaves it to the next table or to silence.
TEST(SoundsRoom9Test, EachChangeHasItsSoundAndTheRestFallsThrough) {
  const sounds::SoundsRoom9 table;
  const testing::SoundCase cases[] = {
      {"SceneStack.pop.Room9Main", "Common_StoneWalk"},
      {"SceneStack.push.Room9DoorMinigame", "Common_StoneWalk"},
      {"Room9Register.button10.used.solved", "Common_Click"},
      {"Room9Register.button1.used.emptyHanded", "Common_Click"},
      {"Room9DoorMinigame.marker.hide", "Room9_WireConnect"},
      {"Room9Well.water.used.ball", "Room9_SoakRag"},
      {"Room9Storage.powerBox.used.ballWithWater", "Common_Fire"},
      {"Room9Well.water.used.emptyHanded", nullptr},  // refused: no splash
      {"Room9Storage.powerBox.used.books", nullptr},
      {"Room9DoorMinigame.marker.show", nullptr},
      {"Room9Register.solved.used.emptyHanded", nullptr},
      {"Room9Left.diamond.hide", nullptr},  // the common table's diamond
      {"Inventory.add.solved", nullptr},
  };
  testing::expectSounds(table, cases);
}

}  // namespace
}  // namespace quorvel::game
