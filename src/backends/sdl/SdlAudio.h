#pragma once
// The desktop sound: plays the game's clips through SDL2_mixer. Each clip is converted to the
// device's format once (Prepare ahead of play, or at its first play). Without an audio device
// it plays silently: voices last their clip's length in real time and nothing is heard.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"

namespace ch {

class SdlAudio : public AudioDevice {
 public:
  static constexpr int kChannels = 16;

  // Later: silent until Open (a page opens its sound after its first frame is shown).
  enum class Start { Now, Later };
  explicit SdlAudio(Start start = Start::Now);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the device; without one it stays silent, with the reason kept.
  void Open();
  bool silent() const { return !open_; }
  // Why the device is silent, for the log; empty when it is not.
  const std::string& silentReason() const { return silentReason_; }
  void Prepare(const AudioClip& clip);

  uint32_t Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(uint32_t voice) override;
  bool IsPlaying(uint32_t voice) const override;
  void SetListenerOn(bool on) override;
  // Holds every voice where it is (the game is paused: its page hidden) and goes on from there.
  void SetPaused(bool paused);

 private:
  struct SilentVoice {
    uint32_t id;
    bool loop;
    uint64_t endsAt;  // SDL ticks
  };
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  static std::vector<uint8_t> Wave(const AudioClip& clip);
  uint32_t PlaySilently(const AudioClip& clip, bool loop);
  int ChannelOf(uint32_t voice) const;

  bool open_ = false;
  bool listenerOn_ = false;
  std::string silentReason_;
  uint32_t lastVoice_ = 0;
  std::unordered_map<const AudioClip*, Mix_Chunk*> chunks_;
  std::vector<uint32_t> channelVoice_;
  std::vector<SilentVoice> silentVoices_;
};

}  // namespace ch
