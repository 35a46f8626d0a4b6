#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Painter.h"
#include "SceneData.h"

// artgen: the placeholder resource package of a room or of the menus, one
// labelled picture for every asset name that the documents' images use.
namespace artgen {

// One picture of a package.
struct Asset {
  std::string name;       // the asset name; the entry is name + ".png"
  int width = 0, height = 0;
  std::string label;      // the object's name, or the document's on a background
  std::string colourKey;  // the object's name: one colour wherever it shows
  bool backdrop = false;  // a scene's background
  bool frame = false;     // an outline only: a frame over other pictures
  std::vector<Spot> spots;  // on a backdrop: the places that take taps but show no picture
};

// Every asset that the images of the documents use, once each, in order of
// first use, sized by the layout (applyPlaceholderLayout already run). An
// asset that several images show takes the size of the image it is named
// after, else of its first user. A background carries its document's spots:
// the tap areas of groups, the bounds of groups and the shown bare tap areas,
// at their places in the scene. A close-up without a background carries them
// on its lowest picture when that takes no taps, labelled with its own name,
// at their places on that picture. Throws scenegen::DataError for a size out
// of range, naming the file and line.
std::vector<Asset> assetsOf(const std::vector<scenegen::Document>& documents, const std::string& fileName);

// The picture as a PNG file in memory.
std::vector<std::uint8_t> encodePng(const Picture& picture);

// The command: artgen --out PACKAGE.zip --font FONT.ttf SCENE_FILE...
// Returns the exit status; faults go to `err`. A bad data file writes nothing.
int run(const std::vector<std::string>& args, std::ostream& err);

}  // namespace artgen
