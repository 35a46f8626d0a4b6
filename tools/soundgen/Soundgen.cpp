/*
 * Turns sound tables into either C++ classes or WAV recordings. run parses the arguments and reads
 * the tables into memory through readTable before it writes anything, so a bad table stops the run
 * with the output untouched. With --code, classHeader and classSource render a table as text; with
 * --out, recordingFor synthesises a clip from its id. A Dice seeded from that id feeds effect or
 * tune, whose samples in -1 to 1 go through wavFile to become bytes. Both paths end in
 * writeIfChanged, which keeps the timestamps of files whose content is the same.
 */
#include "Soundgen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>
#include <sstream>

#include "WholeFile.h"

namespace soundgen {
namespace {

constexpr double tau = 2 * std::numbers::pi;

// xorshift32 seeded with the FNV-1a hash of the id.
class Dice {
 public:
  explicit Dice(const std::string& id) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : id) h = (h ^ c) * 16777619u;
    // Zero is a fixed point of xorshift: from it next would return 0 for ever, so a hash of 0 is
    // replaced by 1.
    state_ = h ? h : 1;
  }
  double next() {  // [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 4294967296.0;
  }
  // Scales one draw to 0..n-1; n must be at least 1. With n = 12, a draw of 0.5 gives 6.
  int below(int n) { return std::min(int(next() * n), n - 1); }

 private:
  std::uint32_t state_;
};

// Every shape peaks at 1 and -1, so callers can swap shapes without changing their gain: asin(1)
// is pi/2, which 2/pi scales to 1, and tanh(3) is divided by itself.
double wave(int shape, double phase) {
  const double s = std::sin(phase);
  switch (shape) {
    case 0: return s;
    case 1: return 2 / std::numbers::pi * std::asin(s);  // triangle
    default: return std::tanh(3 * s) / std::tanh(3.0);   // a soft square
  }
}

// A single short note with a gliding pitch. The draws come from one sequence, so adding, removing
// or reordering one changes the values that follow it, and with them the recordings of existing
// ids.
std::vector<double> effect(Dice& dice) {
  const double length = 0.15 + 0.25 * dice.next();
  // Semitone steps over three octaves from 220 Hz: a draw of 12 gives 440 Hz.
  const double from = 220 * std::pow(2, dice.below(36) / 12.0);
  const double to = from * std::pow(2, 2 * dice.next() - 1);  // up to an octave either way
  const int shape = dice.below(3);
  const double attack = 0.003 + 0.03 * dice.next(), decay = 3 + 12 * dice.next();
  const double ratios[] = {1.5, 2, 3};
  const double overtone = ratios[dice.below(3)], overtoneLevel = 0.4 * dice.next();
  const int n = int(length * sampleRate);
  std::vector<double> out(std::size_t(n), 0.0);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / sampleRate;
    // The phase is summed sample by sample because the frequency moves; multiplying the current
    // frequency by t would bend the pitch further than the glide intends.
    phase += tau * from * std::pow(to / from, t / length) / sampleRate;
    const double tail = std::min(1.0, (length - t) / 0.01);  // no click at the end
    const double envelope = std::min(1.0, t / attack) * std::exp(-decay * t) * tail;
    // Dividing by 1 + overtoneLevel keeps the mix of the two waves within 1, so the sample stays
    // within 0.6 whatever was drawn.
    out[std::size_t(i)] = 0.6 * envelope * (wave(shape, phase) + overtoneLevel * wave(shape, phase * overtone)) /
                          (1 + overtoneLevel);
  }
  return out;
}

// Eight notes of a pentatonic scale over a drone whose every cycle fits the
// loop, each note fading to silence before the next: the end meets the start.
std::vector<double> tune(Dice& dice) {
  constexpr double length = 4, noteLength = 0.5;
  constexpr int scale[] = {0, 2, 4, 7, 9};
  const int root = dice.below(12);
  // Rounds to a multiple of 0.25 Hz, so that four seconds hold a whole number of cycles. Root 3
  // gives 130.81 Hz; times 4 is 523.25, rounded to 523 cycles, hence 130.75 Hz.
  const double drone = std::round(110 * std::pow(2, root / 12.0) * length) / length;
  const int n = int(length * sampleRate), perNote = int(noteLength * sampleRate);
  std::vector<double> out(std::size_t(n), 0.0);
  for (int i = 0; i < n; ++i) out[std::size_t(i)] = 0.12 * std::sin(tau * drone * i / sampleRate);
  const int shape = dice.below(3);
  for (int note = 0; note * perNote < n; ++note) {
    // A scale degree raised one or two octaves, so the melody lies 12 to 33 semitones above the
    // root and clear of the drone.
    const int step = scale[dice.below(5)] + 12 * (1 + dice.below(2));
    const double f = 110 * std::pow(2, (root + step) / 12.0);
    for (int j = 0; j < perNote && note * perNote + j < n; ++j) {
      const double t = double(j) / sampleRate;
      // A 10 ms rise from zero and a 30 ms fall towards zero. Notes don't overlap, so without
      // these ramps each boundary, the loop point included, would click.
      const double envelope = std::min(1.0, t / 0.01) * std::exp(-4 * t) * std::min(1.0, (noteLength - t) / 0.03);
      out[std::size_t(note * perNote + j)] += 0.4 * envelope * wave(shape, tau * f * t);
    }
  }
  return out;
}

// Appends the low `bytes` bytes of v, lowest first, as WAV requires on any host: 22050 (0x5622) in
// 4 bytes is 22 56 00 00.
void le(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

std::vector<std::uint8_t> wavFile(const std::vector<double>& samples) {
  const auto dataSize = std::uint32_t(samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataSize);
  for (char c : std::string_view("RIFF")) out.push_back(std::uint8_t(c));
  // The RIFF size leaves out its own 8-byte preamble: 44 header bytes less 8 is 36. A four-second
  // tune has 88200 samples, so 176400 data bytes and 176436 here.
  le(out, 36 + dataSize, 4);
  for (char c : std::string_view("WAVEfmt ")) out.push_back(std::uint8_t(c));
  le(out, 16, 4);              // format block size
  le(out, 1, 2);               // PCM
  le(out, 1, 2);               // mono
  le(out, sampleRate, 4);
  le(out, sampleRate * 2, 4);  // bytes a second
  le(out, 2, 2);               // bytes a frame
  le(out, 16, 2);              // bits a sample
  for (char c : std::string_view("data")) out.push_back(std::uint8_t(c));
  le(out, dataSize, 4);
  // Clamping comes before the scaling so that the value fits 16 bits. The cast through int16_t
  // keeps the two's complement pattern: -1.0 becomes -32767, stored as 01 80.
  for (double s : samples) le(out, std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767))), 2);
  return out;
}

bool isPlainName(const std::string& id) {
  // The parameter is unsigned char because isalnum is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Leaves an unchanged file alone; a changed one is written beside and renamed.
bool writeIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (in && std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}) == bytes) return true;
  in.close();
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    // The inner block closes the stream before the rename, since some systems refuse to rename an
    // open file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

SoundTable readTable(std::string_view text, const std::string& fileName) {
  SoundTable table;
  table.name = std::filesystem::path(fileName).stem().string();
  // Comment lines waiting for the statement that follows them; blank lines don't clear them.
  std::vector<std::string> note;
  bool started = false;
  int number = 0;
  const auto fault = [&](const std::string& message) {
    return DataError(fileName + ":" + std::to_string(number) + ": " + message);
  };
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // getline leaves the carriage return of a CRLF file on the line, where it would end up in the
    // notes.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A comment needs its # in the first column; after leading spaces the line is read as a
    // statement.
    if (line.starts_with('#')) {
      std::string comment = line.substr(1);
      if (comment.starts_with(' ')) comment.erase(0, 1);
      (started ? note : table.description).push_back(std::move(comment));
      continue;
    }
    std::istringstream words(line);
    std::vector<std::string> parts{std::istream_iterator<std::string>(words), {}};
    if (parts.empty()) continue;
    started = true;
    const bool registration = parts[0] == "clips";
    if (parts.size() < 2) throw fault(registration ? "clips names no clip" : "the pattern plays no clip");
    for (std::size_t k = 1; k < parts.size(); ++k)
      // An id becomes a file name: it must not reach out of the folder.
      if (!isPlainName(parts[k]))
        throw fault("clip id \"" + parts[k] + "\" is not a plain name of letters, digits and \"_\"");
    if (registration) {
      table.clips.insert(table.clips.end(), parts.begin() + 1, parts.end());
      // A clips line has no rule to carry a note, so its note joins the table's description.
      if (!note.empty()) table.description.insert(table.description.end(), note.begin(), note.end());
      note.clear();
    } else {
      table.rules.push_back({std::move(note), parts[0], {parts.begin() + 1, parts.end()}});
      // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
      // note collects in it.
      note.clear();
    }
  }
  if (table.clips.empty()) throw DataError(fileName + ": the table registers no clip (a \"clips\" line)");
  return table;
}

namespace {

// Makes a C++ string literal, escaping quotes and backslashes: the pattern a\b comes out as
// "a\\b".
std::string cppString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// "{"A", "B"}", broken before `width` columns, the lines after the first
// indented by `indent`.
std::string idList(const std::vector<std::string>& ids, std::size_t column, std::size_t indent) {
  // `column` is where the opening brace lands and `at` tracks the column reached. An id that would
  // pass column 118, its comma or brace counted, starts a new line; the first id always stays
  // beside the brace.
  std::string out = "{";
  std::size_t at = column + 1;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    std::string item = cppString(ids[k]) + (k + 1 < ids.size() ? "," : "}");
    if (k > 0 && at + 1 + item.size() > 118) {
      out += "\n" + std::string(indent, ' ');
      at = indent;
    } else if (k > 0) {
      out += ' ';
      ++at;
    }
    out += item;
    at += item.size();
  }
  return ids.empty() ? "{}" : out;
}

std::string className(const SoundTable& table) { return "Sounds" + table.name; }

}  // namespace

std::string classHeader(const SoundTable& table) {
  std::string out = "// Generated by soundgen from data/sounds/" + table.name + ".sounds: edit that file.\n";
  out += "#pragma once\n#include \"quorvel/export/ExporterSupportSound.h\"\n\nnamespace quorvel::sounds {\n\n";
  for (const std::string& line : table.description) out += line.empty() ? "//\n" : "// " + line + "\n";
  out += "class " + className(table) + " : public export_::ExporterSupportSound {\n public:\n  " + className(table) +
         "();\n};\n\n}  // namespace quorvel::sounds\n";
  return out;
}

std::string classSource(const SoundTable& table) {
  const std::string name = className(table);
  std::string out = "// Generated by soundgen from data/sounds/" + table.name + ".sounds: edit that file.\n";
  out += "#include \"quorvel/sounds/" + name + ".h\"\n\nnamespace quorvel::sounds {\n\n";
  out += name + "::" + name + "() {\n";
  // "  registerSounds(" is 17 characters long, so continuation lines indented by 18 align with the
  // first id after the brace. Renaming the call means changing both numbers.
  out += "  registerSounds(" + idList(table.clips, 17, 18) + ");\n";
  // Rules are emitted in table order, which decides the winner when several patterns match.
  for (const SoundTable::Rule& rule : table.rules) {
    for (const std::string& line : rule.note) out += line.empty() ? "  //\n" : "  // " + line + "\n";
    const std::string head = "  defineSounds(" + cppString(rule.pattern) + ", ";
    out += head + idList(rule.clips, head.size(), head.size() + 1) + ");\n";
  }
  out += "}\n\n}  // namespace quorvel::sounds\n";
  return out;
}

// The seed is the id alone, so adding or reordering clips in a table leaves the other recordings
// as they were.
std::vector<std::uint8_t> recordingFor(const std::string& id) {
  Dice dice(id);
  return wavFile(id.starts_with("Music_") ? tune(dice) : effect(dice));
}

int run(const std::vector<std::string>& args, std::ostream& err) {
  std::string out, code;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // An option given last, without its value, fails this test and is reported below as unknown.
    if (args[i] == "--out" && i + 1 < args.size()) {
      out = args[++i];
    } else if (args[i] == "--code" && i + 1 < args.size()) {
      code = args[++i];
    } else if (args[i].starts_with("--")) {
      err << "soundgen: unknown option " << args[i] << "\n";
      return 2;
    } else {
      files.push_back(args[i]);
    }
  }
  // The equality rejects both modes at once as well as neither: exactly one of --out and --code
  // must be given.
  if (out.empty() == code.empty() || files.empty()) {
    err << "usage: soundgen --out DIR TABLE... | soundgen --code DIR TABLE...\n";
    return 2;
  }
  std::vector<SoundTable> tables;
  for (const std::string& file : files) {
    const auto text = common::readWholeFile(file, err);
    if (!text) return 1;
    try {
      tables.push_back(readTable(*text, file));
    } catch (const DataError& error) {
      err << error.what() << "\n";
      return 1;
    }
  }
  const auto write = [&](const std::filesystem::path& path, std::string_view bytes) {
    if (writeIfChanged(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) return true;
    err << "soundgen: can't write " << path.string() << "\n";
    return false;
  };
  std::error_code error;
  // The error code isn't examined here; if the folder can't be made, the first write fails and
  // reports its path.
  std::filesystem::create_directories(out.empty() ? code : out, error);
  if (!code.empty()) {
    for (const SoundTable& table : tables) {
      // This stem must equal what className returns, because the generated source includes its
      // header by that name.
      const auto stem = std::filesystem::path(code) / ("Sounds" + table.name);
      if (!write(stem.string() + ".h", classHeader(table)) || !write(stem.string() + ".cpp", classSource(table)))
        return 1;
    }
    return 0;
  }
  std::set<std::string> written;
  for (const SoundTable& table : tables)
    for (const std::string& id : table.clips) {
      // Tables may share a clip id; its recording is made once per run.
      if (!written.insert(id).second) continue;
      const auto recording = recordingFor(id);
      if (!write(std::filesystem::path(out) / (id + ".wav"),
                 std::string_view(reinterpret_cast<const char*>(recording.data()), recording.size())))
        return 1;
    }
  return 0;
}

}  // namespace soundgen
