#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "quorvel/escapes/Game.h"
#include "quorvel/escapes/Inventory.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/escapes/SceneStack.h"
#include "quorvel/escapes/events/GameplayEvent.h"
#include "quorvel/export/ExporterSupportSound.h"
#include "quorvel/util/packageFormats/SwfPackage.h"
#include "runtime/MouseEvent.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace quorvel::testing {

using Object = escapes::Room::Object;

// A tap as the runtime delivers it to the object that hit testing found.
inline void tap(runtime::DisplayObject& target) {
  runtime::MouseEvent up(runtime::MouseEvent::MOUSE_UP, true, 0, 0, 0, 0);
  target.dispatchEvent(up);
}
inline void tap(const Object& object) { tap(*object); }

// The room's scene at `index` as its document class, null if it is another.
template <class Document>
std::shared_ptr<Document> scene(const escapes::Room& room, std::size_t index) {
  return std::dynamic_pointer_cast<Document>(room.scenes().at(index));
}

// The names of the objects that `keep` accepts, in their order.
template <class Keep>
std::vector<std::string> namesOf(const std::vector<Object>& objects, Keep keep) {
  std::vector<std::string> out;
  for (const auto& o : objects)
    if (keep(*o)) out.push_back(o->name());
  return out;
}

// The blank-separated words of a text.
inline std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A message and the one clip the sound table plays for it (null: none).
using SoundCase = std::pair<const char*, const char*>;

// Checks each case's message against the table.
inline void expectSounds(const export_::ExporterSupportSound& table, std::span<const SoundCase> cases) {
  for (const auto& [message, clip] : cases) {
    const auto* clips = table.match(message);
    if (!clip) {
      EXPECT_EQ(clips, nullptr) << message;
    } else {
      ASSERT_NE(clips, nullptr) << message;
      EXPECT_EQ(*clips, std::vector<std::string>{clip}) << message;
    }
  }
}

// " stem<from> ... stem<to>", counting up or down; with areas each name comes
// after its tap area (" button10_area button10 button9_area button9 ...").
inline std::string numbered(const std::string& stem, int from, int to, bool withAreas = false) {
  std::string out;
  const int step = from <= to ? 1 : -1;
  for (int k = from;; k += step) {
    const std::string name = stem + std::to_string(k);
    if (withAreas) out += " " + name + "_area";
    out += " " + name;
    if (k == to) break;
  }
  return out;
}

// The object of that name in the room's scene at `scene`; a failure, and
// null, when there is none.
inline Object objectNamed(const escapes::Room& room, std::size_t scene, const std::string& name) {
  for (const auto& o : room.scenes().at(scene)->allObjects)
    if (o->name() == name) return o;
  ADD_FAILURE() << "no " << name << " in scene " << scene;
  return {};
}

// One end of a pair of followers: a scene index and an object name.
struct Named {
  std::size_t scene;
  const char* name;
};

// Each pair starts alike and follows each other: a change of either, made
// here without a fade, carries over to the other.
inline void expectFollowEachOther(const escapes::Room& room, std::span<const std::pair<Named, Named>> pairs) {
  for (const auto& [a, b] : pairs) {
    const auto first = objectNamed(room, a.scene, a.name), second = objectNamed(room, b.scene, b.name);
    if (!first || !second) continue;
    SCOPED_TRACE(first->documentName + "." + first->name() + " / " + second->documentName);
    const bool start = first->enabled();
    EXPECT_EQ(second->enabled(), start);
    first->changeEnabledState(!start, false);
    EXPECT_EQ(second->enabled(), !start);
    second->changeEnabledState(start, false);
    EXPECT_EQ(first->enabled(), start);
  }
}

// The gameplay messages sent while `play` runs, in their order: the room's
// own and those its scene stack and inventory send on themselves.
inline std::vector<std::string> messagesDuring(escapes::Room& room, const std::function<void()>& play) {
  std::vector<std::string> messages;
  const auto keep = [&](runtime::Event& e) {
    messages.push_back(static_cast<escapes::events::GameplayEvent&>(e).message());
  };
  const auto& type = escapes::events::GameplayEvent::GAMEPLAY_CHANGE;
  const auto fromRoom = room.addEventListener(type, keep);
  const auto fromStack = room.sceneStack().addEventListener(type, keep);
  const auto fromInventory = room.inventory().addEventListener(type, keep);
  play();
  return messages;
}

// A room built from its script alone, without pictures, seeded `kSeed`.
template <class RoomType, int kSeed>
class RoomFixture : public ::testing::Test {
 protected:
  template <class Document>
  std::shared_ptr<Document> scene(std::size_t index) const {
    return testing::scene<Document>(*room_, index);
  }
  void tapWith(const Object& item, const Object& object) {
    room_->inventory().setSelectedItem(item);
    tap(object);
  }
  // Puts the item into the inventory at once and selects it.
  void give(const Object& item) {
    room_->inventory().addItem(item, false);
    room_->inventory().setSelectedItem(item);
  }
  std::vector<std::string> messagesDuring(const std::function<void()>& play) {
    return testing::messagesDuring(*room_, play);
  }

  runtime::Runtime runtime_{960, 640};
  std::shared_ptr<RoomType> room_ = std::make_shared<RoomType>(nullptr, kSeed);
};

// Room `kNumber` with the pictures of its built package, on the stage as the
// game shows it; taps go through the stage.
template <class RoomType, int kNumber>
class PackagedRoomFixture : public ::testing::Test {
 protected:
  PackagedRoomFixture() {
    escapes::Game::setCurrentRoom(kNumber);
    escapes::Game::setCurAnsState();
    auto package = std::make_shared<util::packageFormats::SwfPackage>();
    bool ready = false;
    const std::string file = std::string(DRELMOOR_BUILD_DIR) + "/Data/Rooms/Room" + std::to_string(kNumber) + ".zip";
    package->load(file, [&](bool ok) { ready = ok; });
    runtime_.advance(0);
    EXPECT_TRUE(ready);
    room_ = std::make_shared<RoomType>(package, kNumber);
    runtime_.stage().addChild(room_);
  }
  ~PackagedRoomFixture() override { room_->dispose(); }

  template <class Document>
  std::shared_ptr<Document> scene(std::size_t index) const {
    return testing::scene<Document>(*room_, index);
  }
  void tap(const Object& object) { runtime_.deliverMouseUp(*object); }
  void tapWith(const Object& item, const Object& object) {
    room_->inventory().setSelectedItem(item);
    tap(object);
  }

  runtime::Runtime runtime_{960, 640};
  std::shared_ptr<RoomType> room_;
};

}  // namespace quorvel::testing
