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

namespace soundgen {
namespace {

constexpr double tau = 2 * std::numbers::pi;

// xorshift32 seeded with the FNV-1a hash of the id.
class Dice {
 public:
  explicit Dice(const std::string& id) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : id) h = (h ^ c) * 16777619u;
    state_ = h ? h : 1;
  }
  double next() {  // [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 4294967296.0;
  }
  int below(int n) { return std::min(int(next() * n), n - 1); }

 private:
  std::uint32_t state_;
};

double wave(int shape, double phase) {
  const double s = std::sin(phase);
  switch (shape) {
    case 0: return s;
    case 1: return 2 / std::numbers::pi * std::asin(s);  // triangle
    default: return std::tanh(3 * s) / std::tanh(3.0);   // a soft square
  }
}

std::vector<double> effect(Dice& dice) {
  const double length = 0.15 + 0.25 * dice.next();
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
    phase += tau * from * std::pow(to / from, t / length) / sampleRate;
    const double tail = std::min(1.0, (length - t) / 0.01);  // no click at the end
    const double envelope = std::min(1.0, t / attack) * std::exp(-decay * t) * tail;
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
  const double drone = std::round(110 * std::pow(2, root / 12.0) * length) / length;
  const int n = int(length * sampleRate), perNote = int(noteLength * sampleRate);
  std::vector<double> out(std::size_t(n), 0.0);
  for (int i = 0; i < n; ++i) out[std::size_t(i)] = 0.12 * std::sin(tau * drone * i / sampleRate);
  const int shape = dice.below(3);
  for (int note = 0; note * perNote < n; ++note) {
    const int step = scale[dice.below(5)] + 12 * (1 + dice.below(2));
    const double f = 110 * std::pow(2, (root + step) / 12.0);
    for (int j = 0; j < perNote && note * perNote + j < n; ++j) {
      const double t = double(j) / sampleRate;
      const double envelope = std::min(1.0, t / 0.01) * std::exp(-4 * t) * std::min(1.0, (noteLength - t) / 0.03);
      out[std::size_t(note * perNote + j)] += 0.4 * envelope * wave(shape, tau * f * t);
    }
  }
  return out;
}

void le(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

std::vector<std::uint8_t> wavFile(const std::vector<double>& samples) {
  const auto dataSize = std::uint32_t(samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataSize);
  for (char c : std::string_view("RIFF")) out.push_back(std::uint8_t(c));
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
  for (double s : samples) le(out, std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767))), 2);
  return out;
}

bool isPlainName(const std::string& id) {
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
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

std::vector<std::string> clipIdsIn(std::string_view source) {
  std::vector<std::string> ids;
  std::set<std::string> seen;
  constexpr std::string_view call = "registerSounds(";
  for (std::size_t at = source.find(call); at != std::string_view::npos; at = source.find(call, at)) {
    std::size_t i = at + call.size();
    for (int depth = 1; i < source.size() && depth > 0; ++i) {
      const char c = source[i];
      if (c == '(') ++depth;
      if (c == ')') --depth;
      if (source.substr(i, 2) == "//") i = std::min(source.find('\n', i), source.size() - 1);
      if (c != '"') continue;
      std::string literal;
      for (++i; i < source.size() && source[i] != '"'; ++i) {
        if (source[i] == '\\' && i + 1 < source.size()) ++i;
        literal += source[i];
      }
      if (seen.insert(literal).second) ids.push_back(std::move(literal));
    }
    at = i;
  }
  return ids;
}

std::vector<std::uint8_t> recordingFor(const std::string& id) {
  Dice dice(id);
  return wavFile(id.starts_with("Music_") ? tune(dice) : effect(dice));
}

int run(const std::vector<std::string>& args, std::ostream& err) {
  std::string out;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size()) {
      out = args[++i];
    } else if (args[i].starts_with("--")) {
      err << "soundgen: unknown option " << args[i] << "\n";
      return 2;
    } else {
      files.push_back(args[i]);
    }
  }
  if (out.empty() || files.empty()) {
    err << "usage: soundgen --out DIR SOURCE...\n";
    return 2;
  }
  std::vector<std::string> ids;
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      err << file << ": can't read the file\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    for (std::string& id : clipIdsIn(text.str())) {
      // An id becomes a file name: it must not reach out of the folder.
      if (!isPlainName(id)) {
        err << file << ": clip id \"" << id << "\" is not a plain name of letters, digits and \"_\"\n";
        return 1;
      }
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
    }
  }
  if (ids.empty()) {
    err << "soundgen: no registerSounds call with clip ids in the given sources\n";
    return 1;
  }
  std::error_code error;
  std::filesystem::create_directories(out, error);
  for (const std::string& id : ids) {
    const auto path = std::filesystem::path(out) / (id + ".wav");
    if (!writeIfChanged(path, recordingFor(id))) {
      err << "soundgen: can't write " << path.string() << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace soundgen
