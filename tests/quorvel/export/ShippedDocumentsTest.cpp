// The generated documents of the shipped scene data keep the shape that the
// engine and the replay rely on.
#include <gtest/gtest.h>

#include "quorvel/scenes/InventoryView.h"
#include "quorvel/scenes/LevelNumberView.h"
#include "quorvel/scenes/Room2Main.h"
#include "quorvel/scenes/Room2MountainWall.h"
#include "runtime/Runtime.h"

namespace {

// Turns objects into names, so that a comparison covers order as well as content and a failure
// prints readable text.
std::vector<std::string> names(const std::vector<quorvel::export_::SceneDocument::Object>& objects) {
  std::vector<std::string> out;
  for (const auto& o : objects) out.push_back(o->name());
  return out;
}

TEST(ShippedDocumentsTest, HudCollectionsRunTopSlotAndLevelOneFirst) {
  runtime::Runtime runtime{960, 640};
  auto levels = quorvel::scenes::LevelNumberView::create();
  ASSERT_EQ(levels->allObjects.size(), 20u);
  ASSERT_EQ(levels->nCollection.size(), 18u);
  EXPECT_EQ(levels->nCollection[0]->name(), "n1");
  // n1 is first in the collection but 18 in the document, whose indexes run from 0 to 19. The
  // eighteen numbers therefore cannot be listed in document order.
  EXPECT_EQ(levels->nCollection[0]->index, 18);
  EXPECT_EQ(levels->nCollection[17]->name(), "n18");
  EXPECT_FALSE(levels->nSpecial->enabled());

  auto inventory = quorvel::scenes::InventoryView::create();
  EXPECT_EQ(inventory->container->index, 7);
  // Entry 0 lies at y 118 and entry 5 of the matching background collection at y 537. As y grows
  // downwards, the collections run from the top slot to the bottom one.
  EXPECT_EQ(inventory->selectedItemForegroundCollection[0]->y(), 118);
  EXPECT_EQ(inventory->selectedItemForegroundCollection[0]->blendMode(), runtime::BlendMode::Add);
  EXPECT_EQ(inventory->selectedItemBackgroundCollection[5]->y(), 537);
}

TEST(ShippedDocumentsTest, Room2MemoryWallAndSharedObjects) {
  runtime::Runtime runtime{960, 640};
  auto wall = quorvel::scenes::Room2MountainWall::create();
  ASSERT_EQ(wall->allObjects.size(), 41u);
  EXPECT_EQ(wall->tileX1->index, 37);
  // The X tile shows a picture stored under a Y tile's name, so itemName cannot be built from the
  // object's own name.
  EXPECT_EQ(wall->tileX1_s2->itemName, "Room2MountainWall_tileY1_s2");
  EXPECT_EQ(names(wall->tileXCollection), (std::vector<std::string>{"tileX1", "tileX2", "tileX3", "tileX4", "tileX5"}));
  EXPECT_EQ(names(wall->tileY3_sCollection), (std::vector<std::string>{"tileY3_s1", "tileY3_s2"}));
  ASSERT_EQ(wall->tileYCollection_sCollection.size(), 5u);
  // The outer list counts from 0 and the tiles from 1, so entry 4 is tile 5's own list of states.
  EXPECT_EQ(wall->tileYCollection_sCollection[4], wall->tileY5_sCollection);

  auto main = quorvel::scenes::Room2Main::create();
  EXPECT_EQ(names(main->sharedSprites()), (std::vector<std::string>{"shovel", "bucket", "firePutOff", "entrance"}));
  // This fixes the area's place in the document: an object inserted ahead of it moves it away from
  // index 9 and fails the test.
  EXPECT_EQ(main->fire->hitArea(), main->allObjects[9]);
}

}  // namespace
