#pragma once
// Audio as game code sees it: clips, sources that play them, and the scene's one listener,
// which is the master switch: while no enabled listener is on an active object, nothing plays.
// The app's Services hold the AudioDevice that makes the sound (the desktop mixer or a headless double).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace ch {

// A named sound. The content synthesises the game's clips at start and adds them to the asset
// store; a clip asked for by a name nobody made is silent (no samples).
class AudioClip : public Asset {
 public:
  int sampleRate = 44100;
  std::vector<float> samples;  // mono, -1 to 1
  float length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
  static std::unique_ptr<AudioClip> Create(std::string name);
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts a clip and returns its voice (never 0, never reused), or 0 when it cannot play.
  virtual uint32_t Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(uint32_t voice) = 0;
  // Whether the voice still sounds: not stopped, not silenced and, unless looping, not over.
  virtual bool IsPlaying(uint32_t voice) const = 0;
  // The master switch changed; off silences every voice at once.
  virtual void SetListenerOn(bool on) = 0;

  // The device of the installed Services; nullptr (none there) plays nothing.
  static AudioDevice* installed();
};

// Scene component. Fields (all optional):
//   "clip"         clip name, default none
//   "volume"       float 0 to 1, default 1
//   "loop"         bool, default false
//   "playOnAwake"  bool, default false: play whenever the source becomes enabled and active
// A disabled or inactive source does not play; disabling one stops it.
class AudioSource : public Component {
 public:
  AudioClip* clip = nullptr;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  // Plays `clip` from its start, stopping what this source played before. Silent while the
  // listener is off: the sound never reaches the device, and isPlaying stays false.
  void Play();
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void ReadFields(FieldReader& fields) override;

 private:
  uint32_t voice_ = 0;
};

// The scene's listener: enabled = sound on. Scene component without fields; a scene starts it
// switched off with the component key "enabled": false.
class AudioListener : public Component {
 public:
  // The scene's listener (the first that is not being destroyed), or nullptr.
  static AudioListener* Find();
  // Whether sound is on: some enabled listener is on an active object.
  static bool on();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Count(bool enabled);
  bool counted_ = false;
};

}  // namespace ch
