#include "quorvel/escapes/events/GameplayEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using quorvel::escapes::events::GameplayEvent;

// A message sent as its parts reads the same as one sent whole, however
// many parts it has, and reading it again gives the same text.
TEST(GameplayEvent, AMessageFromItsPartsReadsAsTheWholeOne) {
  const std::string item = "syringe";
  const struct {
    GameplayEvent event;
    std::string expected;
  } cases[] = {
      {GameplayEvent({"SceneStack.push.", "Room5Main"}), "SceneStack.push.Room5Main"},
      {GameplayEvent({"Inventory.swap.", item, ".", "key"}), "Inventory.swap.syringe.key"},
      {GameplayEvent({}), ""},
      {GameplayEvent({"a", ".", "b", ".", "c", ".", "d"}), "a.b.c.d"},  // more parts than are kept apart
      {GameplayEvent(std::string("room.exit.door")), "room.exit.door"},
  };
  for (const auto& [event, expected] : cases) {
    EXPECT_EQ(event.message(), expected);
    EXPECT_EQ(event.message(), expected) << "read twice";
    EXPECT_EQ(event.type(), GameplayEvent::GAMEPLAY_CHANGE);
  }
}

}  // namespace
