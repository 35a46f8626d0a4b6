// The object order of a room's scene documents. A saved replay addresses a
// tap by scene index and object index, so the order in which a room creates
// its documents and each document its objects is what old saves rely on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoomTesting.h"
#include "quorvel/escapes/Room.h"

namespace quorvel::game::scene_order {

using quorvel::testing::words;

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

struct Scene {
  std::string document;
  std::string objects;  // names in creation order, blank-separated
};

inline void expectOrder(const escapes::Room& room, const std::vector<Scene>& scenes) {
  ASSERT_EQ(room.scenes().size(), scenes.size());
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const auto& document = *room.scenes()[i];
    EXPECT_EQ(document.name(), scenes[i].document) << "scene " << i;
    std::vector<std::string> names;
    for (const auto& object : document.allObjects) names.push_back(object->name());
    EXPECT_EQ(names, words(scenes[i].objects)) << scenes[i].document;
  }
}

}  // namespace quorvel::game::scene_order
