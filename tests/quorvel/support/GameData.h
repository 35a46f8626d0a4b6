// The game's data as its generators read it. A test compares what the game
// builds with the data itself, so that no test keeps a copy of it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SceneData.h"
#include "Soundgen.h"
#include "quorvel/escapes/Room.h"
#include "quorvel/export/ExporterSupportSound.h"

namespace quorvel::testing {

inline std::string dataFile(const std::string& path) {
  std::ifstream in(std::string(DRELMOOR_TEST_DIR) + "/../data/" + path, std::ios::binary);
  EXPECT_TRUE(in) << "no data/" << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The documents of data/scenes/STEM.scene, in the file's order.
inline std::vector<scenegen::Document> sceneData(const std::string& stem) {
  const std::string file = "scenes/" + stem + ".scene";
  return scenegen::parseScenes(dataFile(file), file);
}

// The table of data/sounds/NAME.sounds.
inline soundgen::SoundTable soundData(const std::string& name) {
  const std::string file = "sounds/" + name + ".sounds";
  return soundgen::readTable(dataFile(file), file);
}

// The room holds the documents of its scene data, in the data's order (the
// order a saved replay counts scenes by), each with the data's objects in
// their order, hidden and taking taps as the data says. Tap areas are left
// out of the taps (their owners take them), and so are a lock wheel's
// bounds (NAME_bounds), which its lock stops taking taps.
inline bool leftOutOfTaps(const std::string& name) { return name.ends_with("_area") || name.ends_with("_bounds"); }

inline void expectScenesOfData(const escapes::Room& room, const std::string& stem) {
  const auto documents = sceneData(stem);
  ASSERT_EQ(room.scenes().size(), documents.size()) << stem;
  for (std::size_t i = 0; i < documents.size(); ++i) {
    const auto& built = *room.scenes()[i];
    const scenegen::Document& data = documents[i];
    SCOPED_TRACE(data.name);
    EXPECT_EQ(built.name(), data.name) << "scene " << i;
    std::vector<std::string> names, hidden, notap, wantNames, wantHidden, wantNotap;
    for (const auto& o : built.allObjects) {
      names.push_back(o->name());
      if (!o->enabled()) hidden.push_back(o->name());
      if (!o->mouseEnabled() && !leftOutOfTaps(o->name())) notap.push_back(o->name());
    }
    for (const scenegen::Object& o : data.objects) {
      wantNames.push_back(o.name);
      if (!o.shown) wantHidden.push_back(o.name);
      if (!o.tap && !leftOutOfTaps(o.name)) wantNotap.push_back(o.name);
    }
    EXPECT_EQ(names, wantNames);
    EXPECT_EQ(hidden, wantHidden);
    EXPECT_EQ(notap, wantNotap);
  }
}

// The clip ids a sound table registers as it is built, in their order.
inline std::vector<std::string> clipsRegisteredBy(const std::function<void()>& build) {
  std::vector<std::string> registered;
  export_::ExporterSupportSound::setClipRegistrar([&](const std::string& id) { registered.push_back(id); });
  build();
  export_::ExporterSupportSound::setClipRegistrar({});
  return registered;
}

}  // namespace quorvel::testing
