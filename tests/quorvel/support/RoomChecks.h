#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "quorvel/escapes/Room.h"
#include "quorvel/export/ExporterSupportSound.h"
#include "runtime/MouseEvent.h"

// What the room tests share: a tap as the room takes it, name lists and
// scene documents checked against tables of names, and a sound table
// checked against a table of messages.
namespace quorvel::roomtest {

// A mouse-up on the object, as a tap delivers it once hit testing found it.
inline void tap(const escapes::Room::Object& object) {
  runtime::MouseEvent up(runtime::MouseEvent::MOUSE_UP, true, 0, 0, 0, 0);
  object->dispatchEvent(up);
}

// The blank-separated words of a text.
inline std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The names of the objects that `keep` keeps, in their order.
template <class Keep>
std::vector<std::string> namesOf(const std::vector<escapes::Room::Object>& objects, Keep keep) {
  std::vector<std::string> out;
  for (const auto& o : objects)
    if (keep(*o)) out.push_back(o->name());
  return out;
}

// One scene document as the room builds it: the names of its objects in
// creation order, of those hidden at the start, and of the pictures and
// groups that take no taps (areas are left out of that list: they are
// invisible tap rectangles whose owners take the taps).
struct SceneObjects {
  std::string document;
  std::string objects;
  std::string hidden;
  std::string notap;
};

inline void expectScenes(const escapes::Room& room, const std::vector<SceneObjects>& scenes) {
  ASSERT_EQ(room.scenes().size(), scenes.size());
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const auto& doc = *room.scenes()[i];
    const SceneObjects& want = scenes[i];
    SCOPED_TRACE(want.document);
    EXPECT_EQ(doc.name(), want.document);
    EXPECT_EQ(namesOf(doc.allObjects, [](auto&) { return true; }), words(want.objects));
    EXPECT_EQ(namesOf(doc.allObjects, [](auto& o) { return !o.enabled(); }), words(want.hidden));
    EXPECT_EQ(namesOf(doc.allObjects, [](auto& o) { return !o.mouseEnabled() && !o.name().ends_with("_area"); }),
              words(want.notap));
  }
}

// Each message finds exactly its one clip in the table, or (clip null) no
// pattern of the table, so that it falls through to the next.
using SoundCase = std::pair<const char*, const char*>;

inline void expectSounds(const export_::ExporterSupportSound& table, const std::vector<SoundCase>& cases) {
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

}  // namespace quorvel::roomtest
