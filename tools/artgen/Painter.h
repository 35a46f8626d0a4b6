#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/PixelData.h"

typedef struct _TTF_Font TTF_Font;

namespace artgen {

// Straight-alpha pixels, rows top to bottom, 4 bytes a pixel: R, G, B, A.
using Picture = runtime::PixelData;

// A rectangle in whole units: of a picture, or of a scene.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Box&) const = default;
  bool empty() const { return width <= 0 || height <= 0; }
  bool overlaps(const Box& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
};

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// A colour by the name the data gives it ("red"); none for a name the
// palette lacks.
std::optional<Rgb> namedColour(const std::string& name);

// A place in a scene that takes taps but shows no picture of its own (the
// tap area of a group, a group's bounds, a bare tap area), drawn onto the
// backdrop so that it can be seen; dashed when it is hidden at the start.
// Its words go where no picture of the scene lies over it.
struct Spot {
  int x = 0, y = 0, width = 0, height = 0;
  std::string label;
  bool dashed = false;
  std::vector<Box> covers;  // pictures of the scene over it, in backdrop units
  std::string colour;       // a named colour, else one from its words
  bool underSeeThrough = false;  // a see-through picture takes its whole place: its words keep to its foot
};

// One piece of a clue: words, on a swatch of the named colour when given.
struct Chip {
  std::string text;
  std::string colour;
  bool operator==(const Chip&) const = default;
};
using ClueLine = std::vector<Chip>;

// One picture of a package, as artgen makes it out of the scene data.
struct Asset {
  std::string name;       // the asset name; the entry is name + ".png"
  int width = 0, height = 0;
  std::string label;      // the words it shows; empty: none
  std::string caption;    // a language key: the game letters the label in the active language
  std::string colourKey;  // the object's name: one colour wherever it shows
  std::string colour;     // a named colour that it is drawn in, instead of the key's
  std::string blend = "normal";  // how the game lays it over the scene
  bool backdrop = false;  // a scene's background
  bool frame = false;     // an outline only: a frame over other pictures
  bool mirrored = false;  // the game shows it flipped: its words are drawn mirrored, to read right
  std::optional<Box> labelBox;   // where its words go, when the data says; else where nothing lies over it
  std::vector<ClueLine> clue;    // what it shows that a puzzle needs
  int dial = 0;           // a dial face: this many numbers around it, the highest at the top, clockwise from 1
  Box clueBox;            // on a backdrop: where the clue goes
  std::vector<Spot> spots;       // on a backdrop: the places that take taps but show no picture
  std::vector<Box> covers;       // what lies over it in its scene, in its own units: its words keep clear
  Box view;               // the part of it that a room's view shows, in its own units; empty: all of it
  Box nameArea;           // on a backdrop: where its place name may go
  std::vector<Box> lightGround;  // on a backdrop: where pictures lie that darken it (multiply): kept light
};

// How a label was laid into a picture: the box it was fitted to and its ink.
struct Lettering {
  Box box;
  Rgb ink;
};

// The ink of words on a fill, and the halo around them that keeps them
// readable on whatever lies below: a picture laid on the scene by
// multiplying darkens it, so its words are black; one added to it
// brightens it, so its words are white; on a plain picture the words take
// the contrary of its fill.
struct Ink {
  Rgb text, halo;
};
Ink inkOn(Rgb fill, const std::string& blend);

// The contrast ratio of two colours, 1 to 21 (relative luminance, sRGB).
double contrast(Rgb a, Rgb b);

// Draws placeholder pictures: a rounded shape in a colour of its own with
// its words written across it, or a whole scene's backdrop with its place
// name and its spots outlined. The colour comes from a hash of the colour
// key, so the same object looks the same in every scene that shows it.
class Painter {
 public:
  // Throws std::runtime_error when the font can't be opened.
  explicit Painter(const std::string& fontFile);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // The asset's picture; `lettering`, when given, receives where its words
  // went (or go, for a caption that the game letters) and in what ink.
  Picture draw(const Asset& asset, Lettering* lettering = nullptr);

  // One spot a place, in the order of first mention: spots that share a
  // rectangle (the states of one place) are labelled together, "a / b".
  static std::vector<Spot> places(const std::vector<Spot>& spots);
  // The free parts of the area left by the covers: the largest rectangles
  // inside it that overlap none of them.
  static std::vector<Box> freeParts(Box area, const std::vector<Box>& covers);
  // The fill of an object's picture as the game shows it.
  static Rgb fillOf(const Asset& asset);

 private:
  struct FontCloser {
    void operator()(TTF_Font* font) const;
  };
  struct Fit {
    std::vector<std::string> lines;
    int size = 0;
    Box box;
  };

  Picture object(const Asset& asset, Lettering* lettering);
  Picture backdrop(const Asset& asset);
  TTF_Font* font(int pointSize);
  int textWidth(const std::string& text, int pointSize);
  // Writes the lines centred on (cx, cy) with a halo, clipped to the picture.
  void write(Picture& picture, const std::vector<std::string>& lines, int pointSize, int cx, int cy, Ink ink,
             bool mirrored = false);
  // The largest size, at most maxSize, at which the label fits the box, on
  // one line or broken in two; size 0 when it fits nowhere.
  Fit fit(const std::string& label, Box box, int maxSize);
  // The best of the boxes for the label: the one it fits largest in.
  Fit bestFit(const std::string& label, const std::vector<Box>& boxes, int maxSize);
  void drawClue(Picture& picture, const std::vector<ClueLine>& clue, Box box, Ink ink, bool mirrored);

  std::string fontFile_;
  std::map<int, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
};

}  // namespace artgen
