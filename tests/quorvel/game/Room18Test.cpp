// Room 18 as the scripts cannot see it: every document's objects in their
// replay order with their start states and taps, the pictures' own assets,
// the dot lock's states and code, the levers' pivots, seeded start turns and
// hit areas that stay put, the keypad's layout and lights, the one pair of
// objects that follow each other, and the sound table on the messages the
// scripts never send.
#include "quorvel/game/Room18.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/export/ExporterSupportSound.h"
#include "quorvel/scenes/Room18Fridge.h"
#include "quorvel/scenes/Room18Kitchen.h"
#include "quorvel/scenes/Room18Locker.h"
#include "quorvel/scenes/Room18PictureSafe.h"
#include "quorvel/scenes/Room18Remote.h"
#include "quorvel/sounds/SoundsRoom18.h"
#include "quorvel/util/Duration.h"

namespace quorvel::game {
namespace {

using testing::namesOf;
using testing::Object;
using testing::tap;
using quorvel::testing::numbered;
using quorvel::testing::words;

// Each index is handed to scene() together with the matching document class, so number and class
// must be changed as a pair. They depend on the order in which the room holds its documents.
constexpr std::size_t kLocker = 2, kSafe = 3, kKitchen = 4, kFridge = 6, kRemote = 10;

class Room18Test : public testing::RoomFixture<Room18, 18> {
 protected:
  // Areas are told apart by name alone. An object named with either ending drops out of the
  // picture check below, so a drawn object must not be given such a name.
  static bool isArea(const export_::InteractiveSprite& o) {
    return o.name().ends_with("_area") || o.name().ends_with("_bounds");
  }
  // Whether the area `inner` lies wholly inside the area `outer`.
  using Shape = std::shared_ptr<runtime::DisplayObject>;
  // Touching edges count as inside. The numbers are compared as they stand, so both areas must be
  // measured from the same origin; an area placed relative to its own object has to be shifted
  // first, as the dots' bounds are in the locker test.
  static bool encloses(const Shape& outer, const Shape& inner) {
    return outer->x() <= inner->x() && outer->y() <= inner->y() &&
           inner->x() + inner->width() <= outer->x() + outer->width() &&
           inner->y() + inner->height() <= outer->y() + outer->height();
  }
};

TEST_F(Room18Test, EveryPictureDrawsItsOwnAssetPlainlyAndOnlyTheLeversTurnAboutAPivot) {
  // Each pair is the point of the lever's picture, in the picture's own coordinates, that has to
  // lie on the sprite's origin. They differ by a pixel from lever to lever, so one shared value
  // would not do.
  const std::map<std::string, std::pair<double, double>> pivots = {
      {"lever1", {36, 35}}, {"lever2", {35, 35}}, {"lever3", {35, 36}}, {"lever4", {36, 35}},
      {"lever5", {36, 35}}, {"lever6", {35, 35}}, {"lever7", {35, 35}}, {"lever8", {36, 36}}};
  for (const auto& document : room_->scenes()) {
    for (const auto& o : document->allObjects) {
      if (o->isDummy || isArea(*o)) continue;
      SCOPED_TRACE(document->name() + "." + o->name());
      // The expected asset name is built from the document and the object, for example
      // Room18PictureSafe_lever1, so an object that borrows another one's picture fails here.
      EXPECT_EQ(o->itemName, document->name() + "_" + o->name());
      EXPECT_EQ(o->blendMode(), runtime::BlendMode::Normal);
      EXPECT_EQ(o->startAlpha(), 1);
      // This has to stop the test, because the next step reads the first child without looking
      // whether there is one.
      ASSERT_FALSE(o->children().empty());
      const auto& art = o->children()[0];
      // The document's name is part of the condition, so an object called lever1 in another
      // document is still expected to have no pivot.
      const bool lever = document->name() == "Room18PictureSafe" && pivots.contains(o->name());
      const auto [px, py] = lever ? pivots.at(o->name()) : std::pair<double, double>{0, 0};
      // The picture is moved back by the pivot: for lever1 the art stands at -36, -35, which puts
      // its point 36, 35 on the origin the sprite rotates about. For everything else the negated
      // zero still equals 0.
      EXPECT_EQ(-art->x(), px);
      EXPECT_EQ(-art->y(), py);
    }
  }
}

TEST_F(Room18Test, TheDotsStandInTheirSquareStartOnStateOneAndReadTheirCodeFromTheCorrectFlags) {
  const auto locker = scene<scenes::Room18Locker>(kLocker);
  ASSERT_EQ(namesOf(locker->dotCollection, [](auto&) { return true; }), words("dot1 dot2 dot3 dot4"));
  ASSERT_EQ(locker->dotCollection_sCollection.size(), 4u);
  const std::vector<Object>* own[] = {&locker->dot1_sCollection, &locker->dot2_sCollection,
                                                   &locker->dot3_sCollection, &locker->dot4_sCollection};
  // These are positions in each dot's state list, counted from 0, so they are one less than the
  // number in the name: 2 for dot1 means the flag sits on dot1_s3.
  const int code[] = {2, 0, 1, 3};  // dot1_s3, dot2_s1, dot3_s2, dot4_s4
  for (int d = 0; d < 4; ++d) {
    const std::string dot = "dot" + std::to_string(d + 1);
    SCOPED_TRACE(dot);
    const auto& states = locker->dotCollection_sCollection[d];
    // The dot can be reached through the grouped collection and through its own member, and both
    // have to list the same state objects in the same order.
    EXPECT_EQ(states, *own[d]);
    // The states run from _s1 although the pictures were made from _s4.
    EXPECT_EQ(namesOf(states, [](auto&) { return true; }), words(numbered(dot + "_s", 1, 4)));
    EXPECT_GT(states[0]->index, states[3]->index);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(states[k]->enabled(), k == 0);
      EXPECT_EQ(states[k]->isCorrect, k == code[d]);
    }
  }
  // No other object of the room carries a correct flag.
  int flagged = 0;
  // Each flag adds 1 to the sum. The four dots account for one each above, so a total of 4 leaves
  // none for any other object, including those in the other documents.
  for (const auto& document : room_->scenes())
    for (const auto& o : document->allObjects) flagged += o->isCorrect;
  EXPECT_EQ(flagged, 4);

  // dot4 top left, dot3 top right, dot1 bottom left, dot2 bottom right.
  EXPECT_EQ(locker->dot4->x(), locker->dot1->x());
  EXPECT_EQ(locker->dot3->x(), locker->dot2->x());
  EXPECT_LT(locker->dot4->x(), locker->dot3->x());
  EXPECT_EQ(locker->dot4->y(), locker->dot3->y());
  EXPECT_EQ(locker->dot1->y(), locker->dot2->y());
  EXPECT_LT(locker->dot4->y(), locker->dot1->y());
  // The door lies over the four dots and the key place.
  const auto door = locker->lockerOpen->hitArea();
  // A dot's bounds are placed relative to the dot, so the dot's position is added before comparing
  // with the door's area. That is why encloses() is not used here, though the rule is the same one
  // written out edge by edge.
  for (const auto& [dot, bounds] : {std::pair{locker->dot1, locker->dot1_bounds}, {locker->dot2, locker->dot2_bounds},
                                    {locker->dot3, locker->dot3_bounds}, {locker->dot4, locker->dot4_bounds}}) {
    EXPECT_LE(door->x(), dot->x() + bounds->x()) << dot->name();
    EXPECT_LE(door->y(), dot->y() + bounds->y()) << dot->name();
    EXPECT_GE(door->x() + door->width(), dot->x() + bounds->x() + bounds->width()) << dot->name();
    EXPECT_GE(door->y() + door->height(), dot->y() + bounds->y() + bounds->height()) << dot->name();
  }
  EXPECT_TRUE(encloses(door, locker->keyTakeLocker->hitArea()));
}

TEST_F(Room18Test, TheLeversStartFromTheRoomSeedTurnOnInOneDirectionAndOpenTheKeyhole) {
  const auto safe = scene<scenes::Room18PictureSafe>(kSafe);
  const auto& levers = safe->leverCollection;
  ASSERT_EQ(namesOf(levers, [](auto&) { return true; }), words(numbered("lever", 1, 8)));
  // The starts are multiples of 120, so a lever has three standings. From 120 it takes two taps to
  // come upright, from 240 one, and from 0 none.
  const double start[] = {120, 240, 120, 0, 240, 0, 0, 120};
  // The positions are copied as plain numbers before any tap. Keeping the areas themselves would
  // compare each one with itself at the end and prove nothing.
  std::vector<std::pair<double, double>> areas;
  for (std::size_t k = 0; k < levers.size(); ++k) {
    EXPECT_EQ(levers[k]->rotation(), start[k]) << levers[k]->name();
    EXPECT_TRUE(encloses(safe->picture->hitArea(), levers[k]->hitArea())) << levers[k]->name();
    areas.emplace_back(levers[k]->hitArea()->x(), levers[k]->hitArea()->y());
  }

  // lever2 goes on from 240 to 360, not back to 0; lever4, standing as
  // drawn, goes off it and needs two more turns.
  tap(levers[1]);
  tap(levers[3]);
  // Halfway through the turn the angle must lie strictly between 240 and 360. A lever that ran
  // backwards to 0 would end upright too, and only this look in mid-turn tells the two apart.
  runtime_.advance(util::Duration::puzzleRotation() / 2);
  EXPECT_GT(levers[1]->rotation(), 240);
  EXPECT_LT(levers[1]->rotation(), 360);
  runtime_.advance(util::Duration::puzzleRotation());
  EXPECT_EQ(levers[1]->rotation(), 360);
  EXPECT_EQ(levers[3]->rotation(), 120);

  // Levers 1, 3 and 8 start at 120 and get two taps each, lever5 starts at 240 and gets one.
  // Lever2 is already home, and levers 6 and 7 are never touched. Lever4 goes from 120 to 240 and
  // is the only one left, so the safe must still be locked.
  for (int k : {0, 0, 2, 2, 4, 7, 7, 3}) tap(levers[k]);
  EXPECT_TRUE(safe->pictureSafeLockOpen->enabled()) << "lever4 is one turn short";
  EXPECT_FALSE(safe->pictureSafeKey->enabled());
  tap(levers[3]);
  runtime_.advance(1);
  EXPECT_FALSE(safe->pictureSafeLockOpen->enabled());
  EXPECT_TRUE(safe->pictureSafeKey->enabled());
  for (std::size_t k = 0; k < levers.size(); ++k) {
    SCOPED_TRACE(levers[k]->name());
    // Upright may be 0 or 360: lever6 has stayed at 0 while lever1 has gone round from 120 to 360.
    // The remainder makes both count as solved.
    EXPECT_EQ(int(levers[k]->rotation()) % 360, 0);
    EXPECT_FALSE(levers[k]->mouseEnabled()) << "a solved safe takes no more turns";
    // The hit areas never turned nor moved.
    EXPECT_EQ(levers[k]->hitArea()->rotation(), 0);
    EXPECT_EQ(std::pair(levers[k]->hitArea()->x(), levers[k]->hitArea()->y()), areas[k]);
  }
}

TEST_F(Room18Test, TheKeypadStandsAsOnATelephoneAndEachButtonBlinksItsOwnLight) {
  const auto remote = scene<scenes::Room18Remote>(kRemote);
  const auto& buttons = remote->buttonCollection;
  const auto& blinks = remote->blinkCollection;
  ASSERT_EQ(namesOf(buttons, [](auto&) { return true; }), words(numbered("button", 1, 10)));
  ASSERT_EQ(namesOf(blinks, [](auto&) { return true; }), words(numbered("blink", 1, 10)));
  // Takes the button's printed number, which starts at 1, while the collection starts at 0.
  const auto& at = [&](int n) { return buttons[n - 1]->hitArea(); };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Row 1, column 2 gives button 6. Its height is compared with button 4, the first of its
      // row, and its x with button 3, the top of its column; the steps to its left and upper
      // neighbours then fix the direction of the count.
      const int n = 3 * row + column + 1;
      EXPECT_EQ(at(n)->y(), at(3 * row + 1)->y()) << n;
      EXPECT_EQ(at(n)->x(), at(column + 1)->x()) << n;
      if (column > 0) {
        EXPECT_GT(at(n)->x(), at(n - 1)->x()) << n;
      }
      if (row > 0) {
        EXPECT_GT(at(n)->y(), at(n - 3)->y()) << n;
      }
    }
  }
  // The tenth button stands alone below the middle column, where a telephone has its 0.
  EXPECT_EQ(at(10)->x(), at(8)->x());
  EXPECT_GT(at(10)->y(), at(8)->y());
  for (std::size_t k = 0; k < 10; ++k) {
    // Light and button are paired by position in their collections, so both must keep the same
    // order and the light must share the corner of the button's hit area.
    EXPECT_EQ(blinks[k]->x(), buttons[k]->hitArea()->x()) << blinks[k]->name();
    EXPECT_EQ(blinks[k]->y(), buttons[k]->hitArea()->y()) << blinks[k]->name();
  }

  // A press lights its own light once, up and down, with nothing said.
  const auto messages = messagesDuring([&] {
    tap(buttons[6]);
    EXPECT_TRUE(blinks[6]->visible());
    // One blink length takes the light up to full and a second takes it down again. The second
    // step is a hundredth longer so that the fade is certainly over when it is read.
    runtime_.advance(util::Duration::sequenceBlink());
    EXPECT_NEAR(blinks[6]->alpha(), 1, 1e-6);
    runtime_.advance(util::Duration::sequenceBlink() * 1.01);
    EXPECT_NEAR(blinks[6]->alpha(), 0, 1e-6);
  });
  for (std::size_t k = 0; k < 10; ++k)
    if (k != 6) {
      EXPECT_FALSE(blinks[k]->visible()) << blinks[k]->name();
    }
  // The whole list is compared, so the light's coming and going may send no message of its own;
  // the press is the only one.
  EXPECT_EQ(messages, std::vector<std::string>{"Room18Remote.button7.used.emptyHanded"});
}

TEST_F(Room18Test, OnlyTheTwoCuttersGripsFollowEachOther) {
  const auto kitchen = scene<scenes::Room18Kitchen>(kKitchen);
  const auto fridge = scene<scenes::Room18Fridge>(kFridge);
  // Each of the two documents shares exactly one object, and it has the same name in both.
  EXPECT_EQ(namesOf(kitchen->sharedSprites(), [](auto&) { return true; }), words("cutterKitchen"));
  EXPECT_EQ(namesOf(fridge->sharedSprites(), [](auto&) { return true; }), words("cutterKitchen"));
  for (const auto& document : room_->scenes())
    for (const auto& o : document->allObjects)
      if (o != kitchen->cutterKitchen && o != fridge->cutterKitchen) {
        EXPECT_TRUE(o->followersInternal().empty()) << document->name() << "." << o->name();
      }

  // The kitchen's copy goes with the grip taken in the fridge, silently.
  const auto messages = messagesDuring([&] {
    tap(fridge->cutterKitchen);
    runtime_.advance(1);
  });
  EXPECT_FALSE(fridge->cutterKitchen->enabled());
  EXPECT_FALSE(kitchen->cutterKitchen->enabled());
  // The message must come from the view that was tapped and not from the copy as well, or whoever
  // listens would hear of one change twice.
  EXPECT_NE(std::find(messages.begin(), messages.end(), "Room18Fridge.cutterKitchen.hide"), messages.end());
  EXPECT_EQ(std::find(messages.begin(), messages.end(), "Room18Kitchen.cutterKitchen.hide"), messages.end());
  // And the other way round.
  kitchen->cutterKitchen->changeEnabledState(true, false);
  EXPECT_TRUE(fridge->cutterKitchen->enabled());
}

TEST(SoundsRoom18Test, RegistersItsClipsInOrderAndPlaysTheRightOneForEachMessage) {
  const sounds::SoundsRoom18 table;
  // A null clip means that this table gives no sound for the message. Direction and object both
  // matter: entering the keypad sounds and leaving it does not, and lever8 has a sound where the
  // picture around it has none.
  const testing::SoundCase cases[] = {
      {"SceneStack.pop.Room18Fridge", "Common_StoneWalk"},
      {"SceneStack.push.Room18Main", "Common_StoneWalk"},
      {"SceneStack.pop.Room18JammedDoor", "Common_StoneWalk"},
      {"SceneStack.push.Room18Remote", "Common_GenericItemZoom"},
      {"SceneStack.pop.Room18Remote", nullptr},  // leaving the keypad is silent
      {"SceneStack.pop.Room18Picture", nullptr},
      {"SceneStack.push.Room18Items", nullptr},
      {"Room18Remote.button10.used.remoteWorking", "Room18_RemoteClick"},
      {"Room18Remote.button1.used.emptyHanded", "Room18_RemoteClick"},
      {"Room18PictureSafe.lever8.used.picture", "Common_Screw"},
      {"Room18PictureSafe.picture.used.emptyHanded", nullptr},
      {"Room18Remote.blink2.show", nullptr},
      // The changes sound through their copies in the flat and the kitchen.
      {"Room18PictureSafe.pictureSafeOpen.show", nullptr},
      {"Room18Locker.lockerSafeOpen.show", nullptr},
      {"Room18Locker.lockerOpen.hide", nullptr},
      {"Room18Main.lockerOpen.hide", nullptr},
      {"Room18KitchenSide.drawOpen.show", nullptr},
      {"Room18KitchenSide.openDogFood.show", nullptr},
      {"Room18JammedDoor.rearDoorOpen.show", nullptr},
      {"Room18Fridge.fridgeOpen.hide", nullptr},
      {"Room18Locker.dot1_s2.show", nullptr},
      {"DotCombination.next", nullptr},
      // What the common table answers.
      {"Inventory.add.picture", nullptr},
      {"Inventory.select.keySafe", nullptr},
      {"room.exit.roomFinished", nullptr},
  };
  testing::expectSounds(table, cases);
}

}  // namespace
}  // namespace quorvel::game
