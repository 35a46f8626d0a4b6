// Room 7 built as the game builds it, for what the scripts cannot see: every
// document's objects in creation order and their start states.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../support/RoomTesting.h"
#include "quorvel/escapes/Game.h"
#include "quorvel/game/Room7.h"

namespace {

using Room7Test = quorvel::testing::PackagedRoomFixture<quorvel::game::Room7, 7>;

}  // namespace
