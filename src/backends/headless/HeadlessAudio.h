#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace ch {

// The audio device of headless runs and tests: makes no sound, records what was played.
// A voice sounds for its clip's length in game time unless it loops, is stopped or silenced.
class HeadlessAudio : public AudioDevice {
 public:
  // The record keeps the latest plays only, so a long bot run does not grow it.
  static constexpr std::size_t kRecordCapacity = 256;
  struct Played {
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool listenerOn = false;  // the master switch as the device saw it at the time
  };

  HeadlessAudio();
  uint32_t Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(uint32_t voice) override;
  bool IsPlaying(uint32_t voice) const override;
  void SetListenerOn(bool on) override;

  bool listenerOn() const { return listenerOn_; }
  // Oldest first.
  std::vector<Played> played() const;
  std::vector<std::string> playedClips() const;
  std::size_t playCount() const { return playCount_; }
  void ClearRecord() { playCount_ = 0; }

 private:
  struct Voice {
    uint32_t id;
    bool loop;
    float endsAt;
  };
  void DropFinished();

  std::vector<Voice> voices_;
  std::vector<Played> record_;  // a ring once full
  std::size_t playCount_ = 0;
  uint32_t lastVoice_ = 0;
  bool listenerOn_ = false;
};

}  // namespace ch
