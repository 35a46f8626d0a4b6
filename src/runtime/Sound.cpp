/*
 * Plays encoded clips through SDL_mixer, effects on a fixed set of channels and music on the
 * mixer's separate music stream. Registering only copies bytes: effectOf decodes a clip on its
 * first play as an effect and keeps the chunk, while playMusic streams from the shared bytes.
 * Loudness is the global volume times the group's, applied when a sound starts and again when
 * either changes. If audio fails to open, open_ stays false and playing stops short of the mixer.
 */
#include "runtime/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "runtime/Files.h"
#include "runtime/Trace.h"

namespace runtime {

// An encoded recording and, once played as an effect, its decoded chunk. The bytes are shared so
// that music streaming from them survives the clip being replaced.
struct Sound::Clip {
  std::shared_ptr<const std::vector<std::uint8_t>> bytes;
  Mix_Chunk* chunk = nullptr;
  bool broken = false;  // decoding failed once: stay silent, trace once
  ~Clip() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

namespace {
constexpr int kChannels = 16;
}

Sound::Sound() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    trace(std::string("Sound: no audio: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    trace(std::string("Sound: no audio: ") + Mix_GetError());
    // Undone here because the destructor returns early when open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

Sound::~Sound() {
  if (!open_) return;
  stopMusic();
  Mix_HaltChannel(-1);
  // Chunks are freed while the mixer is still open, so the clips must go before Mix_CloseAudio.
  clips_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::registerClip(const std::string& id, std::span<const std::uint8_t> bytes) {
  // Freeing a replaced chunk halts the channels that still play it.
  auto clip = std::make_unique<Clip>();
  // An own copy, so the caller's buffer need not outlive the call.
  clip->bytes = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
  clips_[id] = std::move(clip);
}

Result<void> Sound::registerClipFile(const std::string& id, const std::filesystem::path& file) {
  auto bytes = Files::readBytes(file);
  if (!bytes) return Result<void>::failure(bytes.error());
  registerClip(id, bytes.value());
  return {};
}

double Sound::groupVolume(const std::string& group) const {
  auto found = volumes_.find(group);
  return found == volumes_.end() ? 1.0 : found->second;
}

void Sound::setGroupVolume(const std::string& group, double volume) {
  volumes_[group] = std::clamp(volume, 0.0, 1.0);
  if (!open_) return;
  for (const auto& [channel, name] : channelGroups_)
    if (name == group) applyVolume(channel);
  // Running music keeps its own volume, apart from the channels, so it is updated separately.
  if (music_ && musicGroup_ == group) Mix_VolumeMusic(mixerVolume(group));
}

void Sound::setGlobalVolume(double volume) {
  global_ = std::clamp(volume, 0.0, 1.0);
  if (!open_) return;
  for (const auto& [channel, name] : channelGroups_) applyVolume(channel);
  if (music_) Mix_VolumeMusic(mixerVolume(musicGroup_));
}

int Sound::mixerVolume(const std::string& group) const {
  // Both at 0.5 give 0.25 of the mixer's 128 steps, 32. Fractions are cut off, so a very small
  // product becomes 0.
  return int(global_ * groupVolume(group) * MIX_MAX_VOLUME);
}

// The lookup would add an entry for an unknown channel, so callers pass only channels already in
// the map.
void Sound::applyVolume(int channel) { Mix_Volume(channel, mixerVolume(channelGroups_[channel])); }

Mix_Chunk* Sound::effectOf(const std::string& id) {
  auto found = clips_.find(id);
  if (found == clips_.end()) return nullptr;
  Clip& clip = *found->second;
  if (!clip.chunk && !clip.broken) {
    // The final 1 makes the mixer close the SDL stream, on failure too.
    clip.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.bytes->data(), int(clip.bytes->size())), 1);
    if (!clip.chunk) {
      clip.broken = true;
      trace("Sound: can't decode clip " + id + ": " + Mix_GetError());
    }
  }
  return clip.chunk;
}

void Sound::playEffect(const std::string& id, const std::string& group) {
  if (observer_) observer_(id);
  // The observer has been told by now, heard or not. A group at 0 skips the effect altogether, so
  // raising the group later does not bring it back.
  if (!open_ || groupVolume(group) <= 0) return;
  Mix_Chunk* chunk = effectOf(id);
  if (!chunk) return;
  // Set the volume before the first sample is mixed.
  int channel = -1;
  for (int free = 0; free < kChannels && channel < 0; ++free)
    if (!Mix_Playing(free)) channel = free;
  // With every channel busy, the effect that has played longest gives way.
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0) return;
  channelGroups_[channel] = group;
  applyVolume(channel);
  Mix_PlayChannel(channel, chunk, 0);
}

void Sound::playMusic(const std::string& id, const std::string& group) {
  if (observer_) observer_(id);
  if (!open_) return;
  // Stopped before the lookup, so an unknown id leaves silence rather than the old music.
  stopMusic();
  auto found = clips_.find(id);
  if (found == clips_.end()) return;
  // The music streams from the bytes: hold them while it plays.
  musicBytes_ = found->second->bytes;
  music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(musicBytes_->data(), int(musicBytes_->size())), 1);
  if (!music_) {
    trace("Sound: can't decode music " + id + ": " + Mix_GetError());
    musicBytes_.reset();
    return;
  }
  musicGroup_ = group;
  Mix_VolumeMusic(mixerVolume(group));
  Mix_PlayMusic(music_, -1);
}

void Sound::stopMusic() {
  if (!music_) return;
  Mix_HaltMusic();
  // The music is freed before its bytes are released, as it reads from them.
  Mix_FreeMusic(music_);
  music_ = nullptr;
  musicBytes_.reset();
}

}  // namespace runtime
