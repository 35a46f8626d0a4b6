// The documents generated from tests/data/scenes/TestRoom.scene, built with
// pictures from a ZIP package made here.
#include <gtest/gtest.h>

#include "../util/packageFormats/PackageFixtures.h"
#include "quorvel/scenes/TestRoomMain.h"
#include "quorvel/scenes/TestRoomSafe.h"
#include "quorvel/util/packageFormats/SwfPackage.h"
#include "runtime/Bitmap.h"
#include "runtime/MouseEvent.h"
#include "runtime/Runtime.h"

using quorvel::scenes::TestRoomMain;
using quorvel::scenes::TestRoomSafe;
using quorvel::util::packageFormats::SwfPackage;

namespace {

// Null has two causes here: no child called "bitmap" that is a Bitmap, or a Bitmap that holds no
// pixels. A test that must tell them apart has to look at the child as well. The pointer is
// borrowed from the bitmap, so two objects showing one shared picture give equal addresses.
const runtime::PixelData* pictureOf(const quorvel::export_::InteractiveSprite& o) {
  auto picture = std::dynamic_pointer_cast<runtime::Bitmap>(o.getChildByName("bitmap"));
  return picture ? picture->pixels().get() : nullptr;
}

// Members are destroyed in reverse order, so the fixture lets go of its package before the turn
// queue, the directory with the ZIP, and the runtime.
struct GeneratedDocumentTest : ::testing::Test {
  runtime::Runtime runtime{960, 640};
  fixtures::TempDir dir;
  fixtures::NextTurn nextTurn;
  std::shared_ptr<SwfPackage> package;

  // Packs five pictures, leaving out lock2_s2, which the vault test relies on being absent. The
  // sizes differ so that a test can recognise a picture by its width, as with the 86 of the
  // background.
  void SetUp() override {
    const auto path = dir / "TestRoom.zip";
    fixtures::writeZip(path, {{"TestRoomMain_background.jpg", fixtures::encodePicture(86, 54, {20, 20, 20, 255}, true)},
                              {"TestRoomMain_safeOpen.png", fixtures::encodePicture(10, 12, {1, 2, 3, 255})},
                              {"TestRoomMain_key.png", fixtures::encodePicture(7, 5, {4, 5, 6, 128})},
                              {"TestRoomVault_lock1.png", fixtures::encodePicture(3, 3, {7, 8, 9, 255})},
                              {"TestRoomVault_lock1_s2.png", fixtures::encodePicture(2, 2, {7, 8, 9, 255})}});
    package = std::make_shared<SwfPackage>(SwfPackage::Options{nextTurn.defer(), false, false});
    // The callback writes to this local by reference, so settle() has to run the deferred work
    // before SetUp returns. ASSERT_TRUE then stops a test whose package did not load.
    bool ready = false;
    package->load(path, [&](bool ok) { ready = ok; });
    nextTurn.settle();
    ASSERT_TRUE(ready);
  }
};

TEST_F(GeneratedDocumentTest, BuildsObjectsInOrderWithPicturesFromThePackage) {
  auto main = TestRoomMain::create(package);
  EXPECT_EQ(main->name(), "TestRoomMain");
  EXPECT_EQ(main->packageBacking, package);
  ASSERT_EQ(main->allObjects.size(), 7u);
  const char* names[] = {"background", "safeOpen", "safe_area", "safe", "key", "key_area", "title"};
  // One number serves as place in allObjects, as index and as child position. Adding an object to
  // the scene in the middle shifts every later one, and the list of names above must follow.
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(main->allObjects[i]->name(), names[i]);
    EXPECT_EQ(main->allObjects[i]->index, i);
    EXPECT_EQ(main->allObjects[i]->documentName, "TestRoomMain");
    EXPECT_EQ(main->getChildAt(i), main->allObjects[i]) << "each object is its parent's last child";
  }
  ASSERT_TRUE(pictureOf(*main->background));
  EXPECT_EQ(pictureOf(*main->background)->width, 86);
  EXPECT_EQ(main->key->itemName, "TestRoomMain_key");
  EXPECT_EQ(main->key->x(), 60);
  // The offset is carried by the bitmap child and not by the object, so turning or scaling the key
  // works about the object's own origin.
  EXPECT_EQ(main->key->getChildByName("bitmap")->x(), -60);
  EXPECT_DOUBLE_EQ(main->key->startAlpha(), 0.5);
  EXPECT_EQ(main->safeOpen->blendMode(), runtime::BlendMode::Add);
  EXPECT_FALSE(main->safeOpen->enabled());
  EXPECT_FALSE(main->safeOpen->visible());
  EXPECT_FALSE(main->background->mouseEnabled());
  EXPECT_TRUE(main->safe->isDummy);

  // Areas are found by position because the test reads no member for them. safe_area (2) comes
  // before its owner (3) while key_area (5) comes after its owner (4), so the link must not depend
  // on which is built first.
  EXPECT_EQ(main->safe->hitArea(), main->allObjects[2]);
  EXPECT_EQ(main->key->hitArea(), main->allObjects[5]);
  EXPECT_EQ(main->allObjects[5]->x(), 10) << "an area is not moved by its pivot";
  EXPECT_EQ(main->title->text(), "mBack");

  auto shared = main->sharedSprites();
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0], main->safeOpen);
}

TEST_F(GeneratedDocumentTest, GroupsCollectionsAndMissingPictures) {
  auto vault = TestRoomSafe::create(package);
  EXPECT_EQ(vault->name(), "TestRoomVault") << "a document may be named apart from its class";
  EXPECT_EQ(vault->lock->numChildren(), 6);
  EXPECT_TRUE(vault->lock->mouseChildren());
  EXPECT_EQ(vault->lock1->parent(), vault->lock.get());
  EXPECT_TRUE(vault->lock1->isCorrect);

  // Asserted first because two null pictures would compare equal on the next line and hide a
  // failed lookup.
  ASSERT_TRUE(pictureOf(*vault->lock1_s1));
  EXPECT_EQ(pictureOf(*vault->lock1_s1), pictureOf(*vault->lock1)) << "a picture reused under another name";
  EXPECT_EQ(vault->lock1_s2->itemName, "TestRoomVault_lock1_s2");
  EXPECT_FALSE(pictureOf(*vault->lock2_s2)) << "a missing picture gives a picture node without pixels";
  // pictureOf gives null for a missing node too, so this check shows that the node itself was
  // made.
  ASSERT_TRUE(vault->lock2_s2->getChildByName("bitmap"));

  using Objects = std::vector<quorvel::export_::SceneDocument::Object>;
  EXPECT_EQ(vault->lockCollection, (Objects{vault->lock1, vault->lock2}));
  EXPECT_EQ(vault->lock1_sCollection, (Objects{vault->lock1_s1, vault->lock1_s2}));
  EXPECT_EQ(vault->lockCollection_sCollection, (std::vector<Objects>{vault->lock1_sCollection, vault->lock2_sCollection}));
  // Holds the same two objects as lockCollection in the opposite order, so a collection's order
  // cannot be worked out from the names.
  EXPECT_EQ(vault->oddOrder, (Objects{vault->lock2, vault->lock1}));

  // new is a C++ keyword, so the member carries an underscore while the object keeps its plain
  // name.
  EXPECT_EQ(vault->new_->name(), "new");
  EXPECT_EQ(vault->new_->x(), 119);
  EXPECT_FALSE(vault->new_->visible());
}

TEST_F(GeneratedDocumentTest, ATapInAHiddenAreaReachesItsOwner) {
  auto main = TestRoomMain::create(package);
  // Mouse input is sent through the runtime's stage, so the document has to be on it before any
  // tap.
  runtime.stage().addChild(main);
  std::vector<std::string> tapped;
  runtime::Listeners listeners;
  for (const auto& o : main->allObjects)
    listeners += o->addEventListener(runtime::MouseEvent::MOUSE_UP, [&tapped, o](runtime::Event& e) {
      // Comparing with the target records a tap once, under the object it was aimed at, even if
      // ancestors hear the same event as it bubbles.
      if (e.target() == o.get()) tapped.push_back(o->name());
    });
  // key_area covers (5, 15) to (35, 55), over the untappable background and
  // away from the key's own picture at (60, 53).
  runtime.mouseDown(20, 30);
  runtime.mouseUp(20, 30);
  EXPECT_EQ(tapped, std::vector<std::string>{"key"});
  // Hides the key at once, without a fade. The list is not cleared, so the unchanged single entry
  // below is the one from the first tap.
  main->key->changeEnabledState(false, false);
  runtime.mouseDown(20, 30);
  runtime.mouseUp(20, 30);
  EXPECT_EQ(tapped, std::vector<std::string>{"key"}) << "a hidden owner takes no taps through its area";
}

// create() without a package still has to give the same seven objects, so code that walks
// allObjects or uses a member needs no separate case for it.
TEST_F(GeneratedDocumentTest, WithoutAPackageEveryObjectStillExists) {
  auto main = TestRoomMain::create();
  EXPECT_EQ(main->allObjects.size(), 7u);
  EXPECT_FALSE(pictureOf(*main->background));
}

}  // namespace
