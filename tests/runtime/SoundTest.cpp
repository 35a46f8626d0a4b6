/*
 * Plays generated recordings through Sound and asks SDL_mixer directly what is sounding and how
 * loud. Clips are registered under an id first and then played in a named group, whose volume is
 * multiplied by the global one. The observer hears of each play request, also when the group is
 * muted, the clip is unknown or there is no audio device. Tests that look at running channels need
 * recordings long enough to last until the check.
 */
#include "runtime/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Background.h"
#include "runtime/Files.h"

using runtime::Bytes;
using runtime::Sound;

namespace {

// A short 16-bit mono WAV recording of a square wave.
Bytes wav(int samples = 2205) {
  // The default of 2205 samples lasts a tenth of a second at 22050 samples a second.
  Bytes out;
  // Both number helpers write the lowest byte first, as WAV files require on any machine.
  auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i))); };
  auto put16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(std::uint8_t(v >> (8 * i))); };
  auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(t[i])); };
  const std::uint32_t dataSize = std::uint32_t(samples) * 2;
  // The size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36, plus the samples.
  tag("RIFF"), put32(36 + dataSize), tag("WAVE");
  // 44100 is the bytes per second: 22050 samples of 2 bytes on one channel.
  tag("fmt "), put32(16), put16(1), put16(1), put32(22050), put32(44100), put16(2), put16(16);
  tag("data"), put32(dataSize);
  // The sign flips every 50 samples, so a full wave takes 100.
  for (int i = 0; i < samples; ++i) put16(std::uint16_t((i / 50) % 2 ? 8000 : -8000));
  return out;
}

struct Heard {
  std::vector<std::string> ids;
  Sound::Observer observer() {
    // The function keeps a pointer to this object, so a Heard must stay where it is while its
    // Sound is playing clips.
    return [this](const std::string& id) { ids.push_back(id); };
  }
};

}  // namespace

TEST(Sound, PlaysRegisteredClipsAndStaysSilentForOthers) {
  Sound sound;
  ASSERT_TRUE(sound.audioAvailable());
  Heard heard;
  sound.setObserver(heard.observer());
  sound.registerClip("Common_ItemSelect", wav());

  sound.playEffect("Common_ItemSelect", "Sound");
  // Channel -1 asks SDL_mixer for the number of all channels playing.
  EXPECT_EQ(Mix_Playing(-1), 1);
  sound.playEffect("Room1_Nothing", "Sound");  // no recording: silent
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(heard.ids, (std::vector<std::string>{"Common_ItemSelect", "Room1_Nothing"}));
}

TEST(Sound, AMutedGroupPlaysNothingButIsStillObserved) {
  Sound sound;
  Heard heard;
  sound.setObserver(heard.observer());
  sound.registerClip("click", wav());
  EXPECT_EQ(sound.groupVolume("Sound"), 1.0);
  sound.setGroupVolume("Sound", 0);
  sound.playEffect("click", "Sound");
  // A group at volume 0 takes no channel, unlike a global volume of 0, under which sounds run on
  // unheard.
  EXPECT_EQ(Mix_Playing(-1), 0);
  sound.playEffect("click", "Other");
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(heard.ids.size(), 2u);

  sound.setGroupVolume("Other", 7);
  // Volumes above 1 are cut to 1, so 7 reads back as 1.
  EXPECT_EQ(sound.groupVolume("Other"), 1.0);
  sound.setGroupVolume("Other", 0.5);
  EXPECT_EQ(sound.groupVolume("Other"), 0.5);
}

TEST(Sound, MusicLoopsUntilStopped) {
  testsupport::TemporaryFolder folder;
  // 200 samples last about 9 milliseconds, so music still playing after the 50 millisecond delay
  // must have started over.
  ASSERT_TRUE(runtime::Files::writeBytes(folder.path / "music.wav", wav(200)));
  Sound sound;
  ASSERT_TRUE(sound.registerClipFile("Music_Background", folder.path / "music.wav"));
  EXPECT_FALSE(sound.registerClipFile("Music_Missing", folder.path / "missing.ogg"));

  sound.playMusic("Music_Background", "Music");
  EXPECT_TRUE(Mix_PlayingMusic());
  sound.registerClip("Music_Background", wav(10));  // the playing music keeps its bytes
  SDL_Delay(50);  // several times the recording's length
  EXPECT_TRUE(Mix_PlayingMusic());
  sound.stopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
  sound.playMusic("Music_Missing", "Music");
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(Sound, TheGlobalVolumeScalesEveryGroupAndLeavesTheirOwnAlone) {
  testsupport::TemporaryFolder folder;
  ASSERT_TRUE(runtime::Files::writeBytes(folder.path / "music.wav", wav(200)));
  Sound sound;
  ASSERT_TRUE(sound.audioAvailable());
  // A full second, so that the effect is still on its channel when the later volumes are read.
  sound.registerClip("click", wav(22050));
  ASSERT_TRUE(sound.registerClipFile("Music_Background", folder.path / "music.wav"));
  sound.setGroupVolume("Music", 0.5);
  sound.playMusic("Music_Background", "Music");
  sound.playEffect("click", "Sound");
  // Finds the channel the effect was given; -1 means none was playing and stops the test.
  const auto channel = [] {
    for (int c = 0; c < 16; ++c)
      if (Mix_Playing(c)) return c;
    return -1;
  }();
  ASSERT_GE(channel, 0);
  // A volume of -1 only reads the present value and changes nothing.
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

  sound.setGlobalVolume(0);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_EQ(sound.groupVolume("Music"), 0.5) << "the player's own switches stay as they are";
  sound.playEffect("click", "Sound");
  EXPECT_EQ(Mix_Playing(-1), 2) << "sounds go on unheard";

  sound.setGlobalVolume(1);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  sound.setGlobalVolume(3);
  EXPECT_EQ(sound.globalVolume(), 1.0);
}

TEST(Sound, BrokenRecordingsAreSilentAndTracedOnce) {
  Sound sound;
  sound.registerClip("broken", Bytes{'R', 'I', 'F', 'F', 1, 2});
  testing::internal::CaptureStderr();
  sound.playEffect("broken", "Sound");
  sound.playEffect("broken", "Sound");
  sound.playMusic("broken", "Music");
  std::string traced = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_NE(traced.find("can't decode clip broken"), std::string::npos) << traced;
  // The first and the last match are the same place, so three attempts, two as effect and one as
  // music, left a single message.
  EXPECT_EQ(traced.find("can't decode clip broken"), traced.rfind("can't decode clip broken"));
}

TEST(Sound, WithoutAudioEverythingIsSilentAndStillObserved) {
  const char* saved = getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the pointer that getenv returned.
  std::string old = saved ? saved : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStderr();
  {
    // The driver name is read when audio starts, so the variable is set before this object is
    // made. The inner block ends the object before the old value returns.
    Sound sound;
    EXPECT_FALSE(sound.audioAvailable());
    Heard heard;
    sound.setObserver(heard.observer());
    sound.registerClip("a", wav());
    sound.playEffect("a", "Sound");
    sound.playMusic("a", "Music");
    sound.setGroupVolume("Music", 0);
    sound.stopMusic();
    EXPECT_EQ(heard.ids, (std::vector<std::string>{"a", "a"}));
  }
  testing::internal::GetCapturedStderr();
  if (saved) setenv("SDL_AUDIODRIVER", old.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
}
