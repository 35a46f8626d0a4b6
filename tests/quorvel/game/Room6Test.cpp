// Room 6 as built: its documents' objects and start states, the followers
// between its scenes, the gear train's seeded start, and its sound table on
// the messages its scripts never send.
#include "quorvel/game/Room6.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../support/RoomTesting.h"
#include "quorvel/scenes/Room6Beds.h"
#include "quorvel/scenes/Room6CogPuzzle.h"
#include "quorvel/scenes/Room6Main.h"
#include "quorvel/scenes/Room6Radio.h"
#include "quorvel/sounds/SoundsRoom6.h"
#include "runtime/Runtime.h"

namespace quorvel::game {
namespace {

using testing::tap;

using Room6Test = testing::RoomFixture<Room6, 6>;

TEST_F(Room6Test, EachWheelStartsAtItsFirstDigitAndAimsAtTheFlaggedOne) {
  const auto radio = scene<scenes::Room6Radio>(7);
  const std::array<std::size_t, 3> target = {8, 7, 3};
  for (std::size_t w = 0; w < 3; ++w) {
    const auto& digits = radio->lockCollection_dCollection.at(w);
    ASSERT_EQ(digits.size(), 9u);
    for (std::size_t d = 0; d < digits.size(); ++d) {
      EXPECT_EQ(digits[d]->name(), radio->lockCollection[w]->name() + "_d" + std::to_string(d + 1));
      EXPECT_EQ(digits[d]->enabled(), d == 0) << digits[d]->name();
      EXPECT_EQ(digits[d]->isCorrect, d == target[w]) << digits[d]->name();
    }
  }
}

TEST_F(Room6Test, TheMainViewFollowsTheBedsAndTheRadio) {
  const auto beds = scene<scenes::Room6Beds>(0);
  const auto main = scene<scenes::Room6Main>(6);
  const auto radio = scene<scenes::Room6Radio>(7);

  tap(beds->robot);
  EXPECT_FALSE(main->robot->enabled()) << "the robot taken at the beds leaves the main view too";

  // The radio solved: lock1 to d9, lock2 to d8, lock3 to d4.
  for (const auto& [wheel, taps] : {std::pair{radio->lock1, 8}, std::pair{radio->lock2, 7}, std::pair{radio->lock3, 3}})
    for (int k = 0; k < taps; ++k) tap(wheel);
  EXPECT_TRUE(radio->bench->enabled());
  EXPECT_TRUE(main->bench->enabled()) << "the bench shows in the main view, where it can be entered";
}

TEST(Room6CogsTest, TheSeededStartDealsTheCogsAsTheSeedGives) {
  runtime::Runtime runtime(960, 640);
  // Slot j is cog j+1's home: its centre at 188 + 110j, 300 on even and
  // 420 on odd slots. The generator seeded 1111 + 6 shuffles the seven cogs
  // so that slots 0 to 6 hold cog7 cog6 cog5 cog3 cog2 cog1 cog4.
  const auto home = [](int j) { return std::array<double, 2>{188.0 + 110 * j, j % 2 ? 420.0 : 300.0}; };
  constexpr std::array<int, 7> slotOfCog = {5, 4, 3, 6, 2, 1, 0};  // cog1 ... cog7
  for (int build = 0; build < 2; ++build) {
    const auto room = std::make_shared<Room6>(nullptr, 6);
    const auto& cogs = testing::scene<scenes::Room6CogPuzzle>(*room, 3)->cogCollection;
    ASSERT_EQ(cogs.size(), 7u);
    for (std::size_t k = 0; k < cogs.size(); ++k)
      EXPECT_EQ((std::array<double, 2>{cogs[k]->x(), cogs[k]->y()}), home(slotOfCog[k]))
          << cogs[k]->name() << ", build " << build;
  }
}

TEST(SoundsRoom6Test, EachRowHasItsSoundAndTheRestFallsThrough) {
  const sounds::SoundsRoom6 table;
  const testing::SoundCase cases[] = {
      {"SceneStack.pop.Room6Door", "Room6_MetalLadderWalk"},
      {"SceneStack.push.Room6CogPuzzle", "Room6_MetalLadderWalk"},
      {"SceneStack.push.Room6Main", "Common_StoneWalk"},
      {"SceneStack.pop.Room6Bench", "Common_StoneWalk"},
      {"Room6CogPuzzle.swap.cog7.cog5", "Room6_PutGears"},
      {"Room6CogPuzzle.cog1.show", "Room6_PutGears"},
      {"Room6Cabinet.screw3.hide", "Common_Screw"},
      {"SceneStack.push.Room6Items", nullptr},  // never pushed
      {"Room6CogPuzzle.cog2.show", nullptr},
      {"Room6CogPuzzle.marker.show", nullptr},
      {"Room6Cabinet.screw3.show", nullptr},
      {"Room6Radio.bench.hide", nullptr},
      {"Room6Main.bench.show", nullptr},
      {"Room6Radio.lock1_d2.show", nullptr},
      {"Inventory.add.cogs", nullptr},
  };
  testing::expectSounds(table, cases);
}

}  // namespace
}  // namespace quorvel::game
