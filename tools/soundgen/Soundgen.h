#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// soundgen: a short generated recording for every clip id that the game's
// sound tables register, so that play is audible before real recordings
// exist. The ids are read from the tables' own source, where each table
// registers its clips with registerSounds({"Id", ...}): a table added to the
// game is so heard without a second list to keep.
namespace soundgen {

constexpr int sampleRate = 22050;

// The string literals of every registerSounds(...) call in the source, in
// order, once each.
std::vector<std::string> clipIdsIn(std::string_view source);

// The recording of one id as a WAV file (16-bit mono, 22050 Hz): 0.15 to
// 0.4 s with pitch, sweep, timbre and envelope from a hash of the id, or, for
// ids that begin "Music_", four seconds of tones that loop without a seam.
std::vector<std::uint8_t> recordingFor(const std::string& id);

// The command: soundgen --out DIR SOURCE... writes DIR/<id>.wav for every
// id. Returns the exit status; faults go to `err`.
int run(const std::vector<std::string>& args, std::ostream& err);

}  // namespace soundgen
