#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <ostream>
#include <string>
#include <vector>

#include "Painter.h"
#include "SceneData.h"

// artgen: the placeholder resource package of a room or of the menus, one
// picture for every asset name that the documents' images use, each saying
// in a player's words what it is and showing what a puzzle needs of it.
namespace artgen {

// Player words for names of the data that no player would read as they
// are, from the words table (lines "NAME WORDS..."; "#" comments): a whole
// name ("krevet0002 Bed") or one word of a name ("vave Valve").
struct Vocabulary {
  std::map<std::string, std::string> words;
};
// Reads a words table; throws scenegen::DataError for a line without words.
Vocabulary readVocabulary(std::string_view text, const std::string& fileName);

// The words a player uses for an object: its say= words ("-": none), else
// what a state picture shows (the number that ends lock1_s7 inside lock1:
// "7"), else its name in words ("flashlightWorking": "Flashlight working",
// through the vocabulary) without the endings of tap areas, bounds and
// backgrounds. Throws scenegen::DataError, naming the file and line, for a
// name no player would read (a "bitmap" number) that has no say= words.
std::string playerWords(const scenegen::Object& o, const std::string& fileName, const Vocabulary& vocabulary = {});

// The place a scene's background names: the document's say= words, else
// the room scene's name less its room ("Room1Bookcase": "Bookcase"); none
// for a room's main scene, its items and the screens.
std::string placeName(const scenegen::Document& doc, const Vocabulary& vocabulary = {});

// A clue made out: its lines, and the objects it names in order, each with
// the document it belongs to. "{OBJECT}" or "{DOCUMENT.OBJECT}" stands for
// that object's words (those of the picture it shows); "{correct:COLLECTION}"
// or "{DOCUMENT.correct:COLLECTION}" for the words of the states flagged
// correct, one for each list of states of a collection of lists (or for
// each correct member of a plain list); "|" breaks the line. Throws
// scenegen::DataError for a name that finds nothing.
struct Clue {
  std::vector<ClueLine> lines;
  std::vector<std::pair<const scenegen::Document*, const scenegen::Object*>> names;
};
Clue clueOf(const std::vector<scenegen::Document>& documents, const scenegen::Document& doc,
            const scenegen::Object& o, const std::string& fileName, const Vocabulary& vocabulary = {});

// Every asset that the images of the documents use, once each, in order of
// first use, sized by the layout (applyPlaceholderLayout already run). An
// asset that several images show takes the size and words of the image it
// is named after, else of its first user. A background carries its
// document's spots (the tap areas of groups, the bounds of groups and the
// shown bare tap areas, at their places in the scene) and its place name.
// A close-up without a background carries them on its lowest picture when
// that takes no taps. A picture's words go where nothing drawn over it lies;
// a picture under a caption text of its group shows none. Throws
// scenegen::DataError for a size out of range, an unknown colour, a clue
// that names nothing, or words that a picture shown both mirrored and not
// can't show both ways, naming the file and line.
std::vector<Asset> assetsOf(const std::vector<scenegen::Document>& documents, const std::string& fileName,
                            const Vocabulary& vocabulary = {});

// The package's list of what its pictures say, one line a picture:
// asset, words, clue (lines joined by " | "), language key, and for a
// captioned picture where the words go and their ink (x,y,w,h and RRGGBB,
// "-" otherwise), tab-separated. The game letters a captioned picture from
// it in the active language.
std::string labelList(const std::vector<Asset>& assets, const std::vector<Lettering>& letterings);

// The name of that list inside the package.
inline constexpr const char* labelListName = "Labels.txt";

// The command: artgen --out PACKAGE.zip --font FONT.ttf [--words TABLE] SCENE_FILE...
// Returns the exit status; faults go to `err`. A bad data file writes nothing.
int run(const std::vector<std::string>& args, std::ostream& err);

}  // namespace artgen
