/*
 * Checks the sound generator at three levels: table text parsed and turned into class source in
 * memory, recordings made for single ids, and the whole command run on files. Recordings are
 * judged through SDL's own WAV loader, so a test sees the samples a player of the file would get.
 * One test reads the game's real tables beside the test directory and expects their WAV files in
 * the build directory, so the build must have made them first. The last test works in a temporary
 * directory of its own.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "Soundgen.h"

namespace {

const std::string testDir = DRELMOOR_TEST_DIR;
const std::string buildDir = DRELMOOR_BUILD_DIR;

struct Decoded {
  SDL_AudioSpec spec{};
  std::vector<std::int16_t> samples;
};

// The recording as the sound library reads it.
std::optional<Decoded> decode(const std::vector<std::uint8_t>& wav) {
  Decoded out;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 hands the stream to SDL, which closes it whether or not loading succeeds.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1, &out.spec, &buffer, &length))
    return std::nullopt;
  // SDL gives the length in bytes and a sample takes two: 8820 bytes become 4410 samples. This
  // holds only for 16-bit audio.
  out.samples.resize(length / 2);
  std::memcpy(out.samples.data(), buffer, out.samples.size() * 2);
  SDL_FreeWAV(buffer);
  return out;
}

// Counts samples across channels, so the result is right for mono only: 4410 samples at 22050 Hz
// are 0.2 s.
double seconds(const Decoded& d) { return double(d.samples.size()) / d.spec.freq; }

TEST(SoundgenTest, ReadsATableWithItsDescriptionNotesClipsAndRulesInOrder) {
  // The text mixes the cases that are easy to break: a bare # that must stay as an empty
  // description line, two clips lines that add up to one list, and a last line ending in \r\n
  // whose \r must not stick to the clip id.
  const auto table = soundgen::readTable(
      "# The sounds of room 2.\n"
      "#\n"
      "# The cave too.\n"
      "clips Room2_Water Room2_Fire\n"
      "clips Room2_Dig\n"
      "\n"
      "Room2Fire.fire.used.bucketWater Room2_Water\n"
      "# Both, by chance.\n"
      "Inventory.add.$ Common_PickUpItem Common_PickUpItem2\r\n",
      "data/sounds/Room2.sounds");
  EXPECT_EQ(table.name, "Room2");
  EXPECT_EQ(table.description, (std::vector<std::string>{"The sounds of room 2.", "", "The cave too."}));
  EXPECT_EQ(table.clips, (std::vector<std::string>{"Room2_Water", "Room2_Fire", "Room2_Dig"}));
  ASSERT_EQ(table.rules.size(), 2u);
  EXPECT_EQ(table.rules[0].pattern, "Room2Fire.fire.used.bucketWater");
  // The comment block at the top belongs to the table and must not turn up again as the first
  // rule's note.
  EXPECT_TRUE(table.rules[0].note.empty());
  EXPECT_EQ(table.rules[1].note, std::vector<std::string>{"Both, by chance."});
  EXPECT_EQ(table.rules[1].clips, (std::vector<std::string>{"Common_PickUpItem", "Common_PickUpItem2"}));

  const std::string source = soundgen::classSource(table);
  // Clips from both lines are registered in one call ahead of the rules, and a rule's note becomes
  // a comment just above its definition.
  EXPECT_NE(source.find("SoundsRoom2::SoundsRoom2() {\n  registerSounds({\"Room2_Water\", \"Room2_Fire\", \"Room2_Dig\"});\n"
                        "  defineSounds(\"Room2Fire.fire.used.bucketWater\", {\"Room2_Water\"});\n"
                        "  // Both, by chance.\n"
                        "  defineSounds(\"Inventory.add.$\", {\"Common_PickUpItem\", \"Common_PickUpItem2\"});\n}"),
            std::string::npos)
      << source;
  EXPECT_NE(soundgen::classHeader(table).find("// The sounds of room 2.\n//\n// The cave too.\nclass SoundsRoom2 "),
            std::string::npos);
}

TEST(SoundgenTest, EachIdHasItsOwnShortRecordingAndTheMusicLoops) {
  const std::vector<std::string> ids = {"Common_PickUpItem", "Common_PickUpItem2", "Common_ItemSelect",
                                        "Menu_ButtonClick", "Room2_Water"};
  std::vector<std::vector<std::uint8_t>> recordings;
  for (const auto& id : ids) {
    SCOPED_TRACE(id);
    recordings.push_back(soundgen::recordingFor(id));
    EXPECT_EQ(recordings.back(), soundgen::recordingFor(id)) << "not the same twice";
    const auto decoded = decode(recordings.back());
    // Stops the test here on failure, since the lines below dereference the result.
    ASSERT_TRUE(decoded) << SDL_GetError();
    EXPECT_EQ(decoded->spec.freq, 22050);
    EXPECT_EQ(decoded->spec.channels, 1);
    EXPECT_EQ(decoded->spec.format, AUDIO_S16LSB);
    EXPECT_GE(seconds(*decoded), 0.15);
    EXPECT_LE(seconds(*decoded), 0.4);
    // Full scale is 32767, so the loudest sample must reach about a ninth of it.
    EXPECT_GT(*std::max_element(decoded->samples.begin(), decoded->samples.end()), 3000) << "too quiet to hear";
  }
  for (std::size_t a = 0; a < ids.size(); ++a)
    for (std::size_t b = a + 1; b < ids.size(); ++b) EXPECT_NE(recordings[a], recordings[b]) << ids[a] << " " << ids[b];

  const auto music = decode(soundgen::recordingFor("Music_Background"));
  ASSERT_TRUE(music);
  EXPECT_NEAR(seconds(*music), 4, 0.01);
  // The end runs into the start without a jump.
  EXPECT_LT(std::abs(music->samples.back() - music->samples.front()), 400);
}

TEST(SoundgenTest, TheBuildHoldsARecordingForEveryClipOfTheGamesTables) {
  std::size_t tables = 0;
  for (const auto& entry : std::filesystem::directory_iterator(testDir + "/../data/sounds")) {
    if (entry.path().extension() != ".sounds") continue;
    ++tables;
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    for (const auto& id : soundgen::readTable(text.str(), entry.path().string()).clips) {
      std::ifstream wav(buildDir + "/Data/Sounds/" + id + ".wav", std::ios::binary);
      EXPECT_TRUE(wav) << id << " of " << entry.path().filename();
      EXPECT_TRUE(decode({std::istreambuf_iterator<char>(wav), {}})) << id;
    }
  }
  // Without this count, a directory with no tables would pass, as the loop would check nothing.
  EXPECT_GE(tables, 3u);  // the common, menu and music tables at least
}

TEST(SoundgenTest, RefusesAnIdThatIsNoPlainFileNameAndTablesWithoutClips) {
  // The process id keeps test runs going on at the same time out of each other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("soundgen-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "out");
  const std::pair<std::string, std::string> cases[] = {
      {"clips Fine ../Escape\n", "Bad.sounds:1: clip id \"../Escape\" is not a plain name"},
      {"clips Fine\na.b Fi\"ne\n", "Bad.sounds:2: clip id \"Fi\"ne\" is not a plain name"},
      {"clips Fine\na.b\n", "Bad.sounds:2: the pattern plays no clip"},
      {"a.b Fine\n", "Bad.sounds: the table registers no clip"},
  };
  for (const auto& [source, message] : cases) {
    SCOPED_TRACE(source);
    // The unnamed stream is closed at the end of this statement, so the text is on disk before run
    // reads it.
    std::ofstream((dir / "Bad.sounds").string(), std::ios::trunc) << source;
    std::ostringstream err;
    EXPECT_EQ(soundgen::run({"--out", (dir / "out").string(), (dir / "Bad.sounds").string()}, err), 1);
    EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
    // The first two cases also list the valid id Fine, so an empty directory shows that a bad
    // table is refused before any recording is written.
    EXPECT_TRUE(std::filesystem::is_empty(dir / "out"));
    // From out, ../Escape would land here, one level up.
    EXPECT_FALSE(std::filesystem::exists(dir / "Escape.wav"));
  }
  std::ofstream((dir / "Good.sounds").string()) << "clips Good_One\n";
  std::ostringstream err;
  EXPECT_EQ(soundgen::run({"--out", (dir / "out").string(), (dir / "Good.sounds").string()}, err), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "out" / "Good_One.wav"));
  std::filesystem::remove_all(dir);
}

}  // namespace
