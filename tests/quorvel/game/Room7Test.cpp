// Room 7 built as the game builds it, for what the scripts cannot see: every
// document's objects in creation order and their start states.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../support/RoomTesting.h"
#include "../support/SceneOrder.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/game/Room7.h"

namespace {

using Room7Test = quorvel::testing::PackagedRoomFixture<quorvel::game::Room7, 7>;

TEST_F(Room7Test, TheScenesHoldTheirObjectsInOrderWithTheirStartStates) {
  struct Want {
    std::string document;
    std::size_t objects;
    std::set<std::string> hidden;  // pictures and groups hidden at the start
  };
  const Want wanted[] = {
      {"Room7Chart", 12, {"tubebroken", "fill"}},
      {"Room7Items", 9, {}},
      {"Room7DriversCab", 20, {"open", "key", "keyInsert", "start", "cableFixed", "keyInserted", "keyTurned"}},
      {"Room7MinigameHorn", 16, {"open", "key", "marker4", "marker3", "marker2", "marker1"}},
      {"Room7Note", 1, {}},
      {"Room7Station", 11, {"opened", "cabel", "goUp"}},
      {"Room7Main", 5, {}},
      {"Room7TrainStation",
       19,
       {"lock4_s2", "lock4_s1", "lock3_s3", "lock3_s2", "lock2_s3", "lock2_s2", "lock1_s3", "lock1_s2", "solved",
        "vave"}},
      {"Room7WaterHolder", 11, {"vavePut", "vaveRolled", "cleanNote"}},
  };
  ASSERT_EQ(room_->scenes().size(), std::size(wanted));
  for (std::size_t i = 0; i < std::size(wanted); ++i) {
    const auto& document = *room_->scenes()[i];
    EXPECT_EQ(document.name(), wanted[i].document);
    EXPECT_EQ(document.allObjects.size(), wanted[i].objects) << wanted[i].document;
    std::set<std::string> hidden;
    for (const auto& object : document.allObjects)
      if (!object->enabled() && !object->name().ends_with("_area")) hidden.insert(object->name());
    EXPECT_EQ(hidden, wanted[i].hidden) << wanted[i].document;
  }
}

TEST_F(Room7Test, EachSceneKeepsTheObjectOrderThatSavedRecordsAddress) {
  using quorvel::game::scene_order::numbered;
  std::string lockBox = "background";
  for (int wheel = 4; wheel >= 1; --wheel) {
    const std::string name = "lock" + std::to_string(wheel);
    lockBox += " " + name + numbered(name + "_s", 3, 1);
  }
  lockBox += " solved vave";
  quorvel::game::scene_order::expectOrder(
      *room_,
      {
          {"Room7Chart",
           "backgorund tubebroken fill_area fill breakIt_area breakIt wood wood_area driversCab_area driversCab dust "
           "leaves"},
          {"Room7Items", "axe vave key can canFill cabel wood cleanNote dirtyNote"},
          {"Room7DriversCab",
           "background open key note note_area keyInsert start diamond diamond_area cableFixed cableFixed_area "
           "keyInserted keyTurned keyTurned_area keyInserted_area keyInsert_area cableBefore_area cableBefore "
           "hornMinigame_area hornMinigame"},
          {"Room7MinigameHorn", "backgorund" + numbered("s", 4, 1, true) + " open key key_area" +
                                    numbered("marker", 4, 1)},
          {"Room7Note", "background"},
          {"Room7Station",
           "background minigameVave missing opened afterOil cabel cabel_area missing_area goUp_area goUp dust"},
          {"Room7Main", "background train_area train port_area port"},
          {"Room7TrainStation", lockBox},
          {"Room7WaterHolder",
           "background bucket vavePut axe axe_area vaveRolled cleanNote_area cleanNote dust putVave_area putVave"},
      });
}

}  // namespace
