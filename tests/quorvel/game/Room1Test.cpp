// Room 1, the tutorial: what its walkthrough scripts can't see, the places
// of the hint markers and the safe opening in the room scene as well.
#include "quorvel/game/Room1.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../support/RoomTesting.h"
#include "quorvel/escapes/events/GameplayEvent.h"
#include "quorvel/scenes/Room1Bookcase.h"
#include "quorvel/scenes/Room1Door.h"
#include "quorvel/scenes/Room1Main.h"
#include "quorvel/scenes/Room1Safe.h"

namespace quorvel::game {
namespace {

using testing::Object;
using testing::tap;

using Room1Test = testing::RoomFixture<Room1, 1>;

TEST_F(Room1Test, EachMarkerStandsAtTheCentreOfItsTargetsTapAreaInItsScene) {
  const auto main = scene<scenes::Room1Main>(1);
  const auto bookcase = scene<scenes::Room1Bookcase>(2);
  const auto door = scene<scenes::Room1Door>(3);
  // A missing document ends the test here, before the table below reads members through its
  // pointer.
  ASSERT_TRUE(main && bookcase && door);

  // The scene is a plain pointer, kept alive by the shared pointers above. It serves both as the
  // parent the marker must have and as the coordinate space to measure in.
  struct Case {
    const runtime::DisplayObjectContainer* scene;
    Object target;
  };
  const Case cases[] = {{main.get(), main->bookCase},         {bookcase.get(), bookcase->darkness},
                        {bookcase.get(), bookcase->diamond},  {bookcase.get(), bookcase->flashlight},
                        {bookcase.get(), bookcase->battery},  {door.get(), door->doorOpen},
                        {main.get(), main->safe}};
  std::vector<const runtime::DisplayObject*> markers;
  // Every document is searched, not just the three with targets, so a stray marker elsewhere makes
  // the count below fail.
  for (const auto& document : room_->scenes())
    for (int i = 0; i < document->numChildren(); ++i)
      if (document->getChildAt(i)->name() == "#marker") markers.push_back(document->getChildAt(i).get());
  ASSERT_EQ(markers.size(), std::size(cases));

  for (const Case& c : cases) {
    // A target without a hit area of its own is tapped on its picture, so its own bounds are
    // measured instead.
    const auto region = c.target->hitArea() ? c.target->hitArea() : c.target;
    const runtime::Rect box = region->bounds(c.scene);
    // The box is in the scene's coordinates, as is a marker that is the scene's direct child. A
    // box at x 100 and 50 wide wants its marker at exactly 125; there is no tolerance.
    const auto at = std::find_if(markers.begin(), markers.end(), [&](const runtime::DisplayObject* m) {
      return m->parent() == c.scene && m->x() == box.x + box.width / 2 && m->y() == box.y + box.height / 2;
    });
    // Recorded without ending the test, so all targets lacking a marker are named in one run. The
    // continue keeps the end iterator from being read below.
    if (at == markers.end()) {
      ADD_FAILURE() << "no marker on " << c.target->name();
      continue;
    }
    EXPECT_FALSE((*at)->visible()) << c.target->name() << "'s marker shows before the guide asks for it";
  }
}

TEST_F(Room1Test, TheSolvedSafeStandsOpenInTheRoomWithOneMessage) {
  const auto main = scene<scenes::Room1Main>(1);
  const auto safe = scene<scenes::Room1Safe>(4);
  ASSERT_TRUE(main && safe);
  std::vector<std::string> opened;
  auto token = room_->addEventListener(escapes::events::GameplayEvent::GAMEPLAY_CHANGE, [&](runtime::Event& e) {
    const auto& message = static_cast<escapes::events::GameplayEvent&>(e).message();
    // The name is looked for without its scene, so a message from the room's own copy would be
    // caught too and break the comparison below.
    if (message.find("safeOpen") != std::string::npos) opened.push_back(message);
  });

  // The numbers are taps from the dial's start, not the digits it ends on.
  const std::pair<Object, int> code[] = {{safe->lock1, 6}, {safe->lock2, 5}, {safe->lock3, 5}, {safe->lock4, 8}};
  for (const auto& [dial, taps] : code)
    for (int i = 0; i < taps; ++i) tap(dial);

  EXPECT_EQ(opened, std::vector<std::string>{"Room1Safe.safeOpen.show"});
  EXPECT_TRUE(safe->safeOpen->enabled());
  // The room's copy has opened although only the close view sent a message.
  EXPECT_TRUE(main->safeOpen->enabled());
  EXPECT_TRUE(safe->gun->enabled());
  for (const auto& dial : safe->lockCollection) {
    // Solved dials must be both hidden and deaf to taps, which are two separate settings.
    EXPECT_FALSE(dial->enabled());
    EXPECT_FALSE(dial->mouseEnabled()) << dial->name() << " still takes taps";
  }
}

}  // namespace
}  // namespace quorvel::game
