#pragma once
// The game's sounds, synthesised at start and kept in the asset store as clips: "step_1" and
// "step_2" (three-second runs of footsteps at walking pace, also known as "footstep1" and
// "footstep2"), "kill" (a knife swish and a
// thud), "vent" (a metal clank), "door" (a slide and a clunk), "coin", "win" (a rising jingle)
// and "lose" (a falling sting).
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace ch {

class SoundClips {
 public:
  static constexpr int kSampleRate = 44100;
  // A footstep clip is a run of footfalls as long as the player waits between two of them.
  static constexpr float kStepRunSeconds = 3.0f;
  static constexpr int kStepsPerRun = 7;
  static constexpr float kFootfallSeconds = 0.11f;

  // Every clip, made afresh; touches no shared state.
  static std::vector<std::unique_ptr<AudioClip>> MakeAll();
  // The clip of this name, made afresh; an unknown name gives a silent clip.
  static std::unique_ptr<AudioClip> Make(const std::string& name);
  static const std::vector<std::string>& names();

 private:
  using Samples = std::vector<float>;
  static Samples Step(float pitch, unsigned seed);
  static Samples Kill();
  static Samples Vent();
  static Samples Door();
  static Samples Coin();
  static Samples Win();
  static Samples Lose();
  // Scales the clip to a peak of `peak` and fades its last few milliseconds out.
  static void Finish(Samples& s, float peak);
};

}  // namespace ch
