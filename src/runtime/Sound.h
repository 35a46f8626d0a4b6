#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/Result.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace runtime {

// Sound clips registered by id and played as one-shot effects or looping
// music in named groups, each with a master volume. Where audio can't be
// opened everything still works and stays silent; an id without a clip is
// silent too. One Sound a program, on the main thread only.
class Sound {
 public:
  using Observer = std::function<void(const std::string& clipId)>;

  Sound();
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  bool audioAvailable() const { return open_; }

  // Registers a WAV or OGG recording under the id, replacing an earlier one.
  // The recording is decoded when first played.
  void registerClip(const std::string& id, std::span<const std::uint8_t> bytes);
  Result<void> registerClipFile(const std::string& id, const std::filesystem::path& file);

  // A group's master volume, 0 to 1; a group never set is at 1.
  double groupVolume(const std::string& group) const;
  void setGroupVolume(const std::string& group, double volume);
  // The volume of everything, 0 to 1, over the groups' own (1 at the start).
  // At 0 sounds still play, unheard, and are heard again once it is raised.
  double globalVolume() const { return global_; }
  void setGlobalVolume(double volume);

  void playEffect(const std::string& id, const std::string& group);
  // Plays the clip as looping music in the group, replacing the music playing.
  void playMusic(const std::string& id, const std::string& group);
  void stopMusic();

  // Called with the id of every clip asked to play, heard or not.
  void setObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  struct Clip;
  Mix_Chunk* effectOf(const std::string& id);
  void applyVolume(int channel);
  // A group's volume under the global one, as the mixer takes it.
  int mixerVolume(const std::string& group) const;

  bool open_ = false;
  std::map<std::string, std::unique_ptr<Clip>> clips_;
  std::map<std::string, double> volumes_;
  double global_ = 1;
  std::map<int, std::string> channelGroups_;  // group of each channel's last effect
  std::shared_ptr<const std::vector<std::uint8_t>> musicBytes_;  // the playing music streams from these
  Mix_Music* music_ = nullptr;
  std::string musicGroup_;
  Observer observer_;
};

}  // namespace runtime
