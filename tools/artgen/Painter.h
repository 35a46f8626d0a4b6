#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace artgen {

// Straight-alpha pixels, rows top to bottom, 4 bytes a pixel: R, G, B, A.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// A place in a scene that takes taps but shows no picture of its own (the
// tap area of a group, a group's bounds, a bare tap area), drawn onto the
// backdrop so that it can be seen; dashed when it is hidden at the start.
struct Spot {
  int x = 0, y = 0, width = 0, height = 0;
  std::string label;
  bool dashed = false;
};

// Draws placeholder pictures: a rounded shape in a colour of its own with
// its label written across it, or a whole scene's backdrop with the scene's
// name in its corner and its spots outlined. The colour comes from a hash of the colour key, so the
// same object looks the same in every scene that shows it.
class Painter {
 public:
  // Throws std::runtime_error when the font can't be opened.
  explicit Painter(const std::string& fontFile);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // A frame is its border alone, with the label along its top edge.
  Picture object(int width, int height, const std::string& label, const std::string& colourKey, bool frame = false);
  Picture backdrop(int width, int height, const std::string& label, const std::string& colourKey,
                   const std::vector<Spot>& spots);
  // One spot a place, in the order of first mention: spots that share a
  // rectangle (the states of one place) are labelled together, "a / b".
  static std::vector<Spot> places(const std::vector<Spot>& spots);

 private:
  struct Rgb {
    std::uint8_t r, g, b;
  };
  static Rgb colourOf(const std::string& key, double brightness = 1);
  struct FontCloser {
    void operator()(TTF_Font* font) const;
  };

  TTF_Font* font(int pointSize);
  int textWidth(const std::string& text, int pointSize);
  // Writes the lines centred on (cx, cy), clipped to the picture.
  void write(Picture& picture, const std::vector<std::string>& lines, int pointSize, int cx, int cy, Rgb colour);
  // The largest size, at most maxSize, at which the label fits the box, on
  // one line or broken in two; the smallest size when it fits nowhere.
  std::pair<std::vector<std::string>, int> fit(const std::string& label, int boxWidth, int boxHeight, int maxSize);

  std::string fontFile_;
  std::map<int, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
};

}  // namespace artgen
