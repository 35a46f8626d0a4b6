#pragma once
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// soundgen: the game's sound tables are data (data/sounds/NAME.sounds);
// soundgen reads them, writes the C++ class of each table that the game
// builds (SoundsNAME), and a short generated recording for every clip id the
// tables register, so that play is audible before real recordings exist.
//
// A table file, one statement a line:
//   # ...                 a comment: before the first statement, the table's
//                         description; else a note on the next statement
//   clips ID ID ...       clip ids the table registers, in order (the lines
//                         add up)
//   PATTERN ID ID ...     a gameplay-message pattern and the clips one of which
//                         plays for it; the first matching pattern wins
namespace soundgen {

constexpr int sampleRate = 22050;

struct SoundTable {
  struct Rule {
    std::vector<std::string> note;  // the comment lines above it
    std::string pattern;
    std::vector<std::string> clips;
  };
  std::string name;                      // "Room7": the class is SoundsRoom7
  std::vector<std::string> description;  // the comment lines at the top
  std::vector<std::string> clips;        // registered, in order
  std::vector<Rule> rules;               // in order
};

// Bad table data: what() is "file:line: message".
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads one table; `fileName` names it (its stem is the table's name) and
// its faults. Every clip id must be a plain name of letters, digits and "_",
// and the table must register at least one.
SoundTable readTable(std::string_view text, const std::string& fileName);

// The generated class of a table, in namespace quorvel::sounds: its header
// ("quorvel/sounds/SoundsNAME.h") and its source.
std::string classHeader(const SoundTable& table);
std::string classSource(const SoundTable& table);

// The recording of one id as a WAV file (16-bit mono, 22050 Hz): 0.15 to
// 0.4 s with pitch, sweep, timbre and envelope from a hash of the id, or, for
// ids that begin "Music_", four seconds of tones that loop without a seam.
std::vector<std::uint8_t> recordingFor(const std::string& id);

// The command:
//   soundgen --out DIR TABLE...   writes DIR/<id>.wav for every clip id
//   soundgen --code DIR TABLE...  writes DIR/SoundsNAME.h and .cpp for each
// Returns the exit status; faults go to `err`. Unchanged files are left
// alone.
int run(const std::vector<std::string>& args, std::ostream& err);

}  // namespace soundgen
