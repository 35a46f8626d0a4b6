/*
 * Checks how a skin finds display objects by their path of names and runs the hooks registered for
 * them. The fixture builds a small tree of a room and an actor and registers four keys whose hooks
 * write to a log, so a test reads from the log what was hooked and in which order. Scanning starts
 * once the attached root is on the stage; from then on, objects added below it are scanned as they
 * arrive, unless a hold puts that off until its release.
 */
#include "quorvel/escapes/Skin.h"

#include <gtest/gtest.h>

#include "quorvel/escapes/Actor.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace quorvel::escapes {
namespace {

using Log = std::vector<std::string>;

class SkinTest : public testing::Test {
 protected:
  SkinTest() {
    // The names make up the paths: the actor is found at ".#room.#actor".
    room_->setName("#room");
    room_->addChild(actor_);
    for (const char* key : {".#actor", ".#actor.background", "#marker", ".#actor.background.dialogText"}) {
      // The key is captured by value; it points to a string literal, so it stays valid as long as
      // the hook does.
      skin_.registerHook(key, [this, key](const std::shared_ptr<runtime::DisplayObject>& o) {
        log_.push_back(std::string(key) + " " + o->name());
      });
    }
  }

  runtime::Runtime runtime_{960, 640};
  std::shared_ptr<runtime::Sprite> room_ = runtime::Sprite::create();
  std::shared_ptr<Actor> actor_ = Actor::create();
  Skin skin_;
  Log log_;
};

TEST_F(SkinTest, AKeyMatchesOnlyAtTheEndAndNowhereEarlier) {
  struct Case {
    const char* path;
    Log keys;
  };
  // In ".#room.#actor.background" the key ".#actor" occurs, but not at the end, so
  // ".#actor.background" is the single match. Were it enough to occur anywhere, the actor's hook
  // would run again for each of its parts.
  const Case cases[] = {
      {".#room.#actor", {".#actor"}},
      {".#room.#actor.background", {".#actor.background"}},
      {".#room.#actor.background.dialogText", {".#actor.background.dialogText"}},
      {".#room.#actor.portrait", {}},
      {".#room.scene.#marker", {"#marker"}},
      {".#room.#marker.x.#marker", {}},  // also earlier in the path
      {".#room.scene.big#marker", {"#marker"}},  // a key without a dot ends a name
      {".#room.#actor.background.x", {}},
      {".#room.#actor.backgrounds", {}},
      {"#marker", {"#marker"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(skin_.matchingKeys(c.path), c.keys) << c.path;
}

TEST_F(SkinTest, HooksWaitUntilTheRootIsOnTheStage) {
  auto holder = runtime::Sprite::create();
  holder->addChild(room_);
  skin_.attach(room_);
  EXPECT_TRUE(log_.empty());
  runtime_.stage().addChild(holder);  // the room itself wasn't added: nothing yet
  EXPECT_TRUE(log_.empty());
  // Moves the room from the holder to the stage. Now the room itself is added, which starts the
  // scan.
  runtime_.stage().addChild(room_);
  // A parent is hooked before its children. The background and the text come with the actor.
  EXPECT_EQ(log_, (Log{".#actor #actor", ".#actor.background background", ".#actor.background.dialogText dialogText"}));
}

TEST_F(SkinTest, ObjectsAddedLaterAreScannedWithTheirPath) {
  runtime_.stage().addChild(room_);
  skin_.attach(room_);
  // The room was on the stage already, so attaching scanned it at once: actor, background and
  // text.
  EXPECT_EQ(log_.size(), 3u);
  log_.clear();

  auto scene = runtime::Sprite::create();
  scene->setName("scene");
  auto marker = runtime::Sprite::create();
  marker->setName("#marker");
  scene->addChild(marker);
  // The marker went into the scene beforehand, so the scan has to go down into what is added; the
  // scene itself matches no key.
  room_->addChild(scene);
  EXPECT_EQ(log_, Log{"#marker #marker"});
  room_->removeChild(scene);
  room_->addChild(scene);  // added anew: hooked again
  EXPECT_EQ(log_.size(), 2u);

  log_.clear();
  // Runs the hooks again for the objects matched so far, without any of them being added anew.
  skin_.refresh();
  EXPECT_EQ(log_.size(), 4u);  // actor, background, text, marker
}

// While held, what is added is not scanned; the last release scans the root
// once, and not at all when nothing was added.
TEST_F(SkinTest, AHoldScansOnceAtItsRelease) {
  runtime_.stage().addChild(room_);
  // A hold takes a shared pointer, which the fixture's plain member can't give. That member is not
  // attached here, so it writes nothing to the log.
  auto skin = std::make_shared<Skin>();
  skin->registerHook("#marker", [this](const std::shared_ptr<runtime::DisplayObject>& o) { log_.push_back(o->name()); });
  skin->attach(room_);
  {
    const Skin::Hold nothingAdded(skin);
  }
  EXPECT_TRUE(log_.empty());
  auto marker = runtime::Sprite::create();
  marker->setName("#marker");
  {
    const Skin::Hold outer(skin);
    {
      // Releasing the inner hold must not scan, as the outer one is still in force.
      const Skin::Hold inner(skin);
      for (int i = 0; i < 3; ++i) {
        room_->addChild(marker);
        room_->removeChild(marker);
      }
      // The fourth addition is the one that stays. The scan at the release sees the tree as it
      // then is, so the log gets one entry instead of four.
      room_->addChild(marker);
    }
    EXPECT_TRUE(log_.empty());
  }
  EXPECT_EQ(log_, Log{"#marker"});
  room_->removeChild(marker);
  // With no hold in force, an addition is scanned at once again.
  room_->addChild(marker);
  EXPECT_EQ(log_.size(), 2u);
  {
    const Skin::Hold again(skin);  // a later hold hears its first addition too
    room_->removeChild(marker);
    room_->addChild(marker);
    EXPECT_EQ(log_.size(), 2u);
  }
  EXPECT_EQ(log_.size(), 3u);
}

TEST_F(SkinTest, DetachStopsWatchingAndForgets) {
  runtime_.stage().addChild(room_);
  skin_.attach(room_);
  skin_.detach();
  log_.clear();
  skin_.refresh();
  // Tries the second way to a hook: refresh has no objects left to visit, and this addition is no
  // longer heard.
  room_->addChild(actor_);
  EXPECT_TRUE(log_.empty());
}

TEST_F(SkinTest, RefreshSkipsObjectsThatAreGone) {
  runtime_.stage().addChild(room_);
  skin_.attach(room_);
  room_->removeChild(actor_);
  // Drops the test's own reference after the room's, so the actor and its parts are gone although
  // the skin had matched them.
  actor_.reset();
  log_.clear();
  skin_.refresh();
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace quorvel::escapes
