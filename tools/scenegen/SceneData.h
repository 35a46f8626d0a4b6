#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The scene data of one room (or of the screens): its documents, each with
// its objects in creation order, shared objects, hit areas and collections.
namespace scenegen {

enum class Kind { Image, Area, Group, Text };

struct Point {
  double x = 0, y = 0;
};

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

struct Object {
  int line = 0;
  int index = 0;
  Kind kind = Kind::Image;
  std::string name;
  std::string field;  // the member of the generated class when it is not named after the object
  std::string parent;  // empty: the document
  bool shown = true;
  bool tap = true;
  bool correct = false;
  bool kids = false;  // groups: children take their own taps
  bool frame = false;  // images: placeholder art draws an outline that shows what lies under it
  std::optional<Point> at, size, pivot;
  double alpha = 1;
  std::string blend = "normal";
  std::string asset;  // images: empty means document name + "_" + name
  std::string text, font;
  std::string hitArea;  // set by validation: the area named name + "_area"
  // What the placeholder art shows; the generated classes ignore these.
  std::string say;      // the words a player uses for it, or what a state of it shows ("7", "On"); "-": none
  std::string colour;   // the named colour it is drawn in (a group or area: its spot)
  std::string caption;  // images: a line key of the language files, lettered in the active language
  std::string clue;     // images: what it shows that a puzzle needs; "{OBJECT}" stands for that object's words
  std::optional<Box> clueBox;  // where a background shows its clue
  std::optional<Box> sayBox;   // images: where on the picture its words go, when the game writes on the rest
  bool flipped = false;  // images: the game shows the picture mirrored
  int dial = 0;          // images: a dial face of this many numbers, the highest at the top
};

struct Collection {
  std::string name;
  std::vector<std::string> members;  // objects, or collections of objects
  bool ofCollections = false;
};

struct Document {
  int line = 0;
  std::string className;
  std::string name;  // the document name, as a rule its class name
  std::string say;   // the place a player would name on its background; "-": none
  std::vector<std::string> shared;
  std::vector<Object> objects;
  std::vector<Collection> collections;  // listed and derived, by name

  const Object* find(std::string_view objectName) const;
  // The name the generated class gives the object or collection of that name.
  std::string memberName(const std::string& objectName) const;
  const Collection* findCollection(std::string_view collectionName) const;
};

// Bad data: what() is "file:line: message".
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads and checks one data file; throws DataError at the first fault.
std::vector<Document> parseScenes(std::string_view text, const std::string& fileName);

// Fills the layout values the data leaves out (position, size) from the
// placeholder layout, so that pictures and tap areas agree: the background
// fills the 860 by 540 scene, every other object has a cell of its own by
// index (the objects in a group share the group's), and a tap area covers
// its owner's picture.
void applyPlaceholderLayout(Document& document);

}  // namespace scenegen
