/*
 * Synthesises the game's sounds as float samples, without loading any. Make chooses a recipe by
 * name; each recipe starts from a silent buffer, adds notes with Tone and noise, mostly through a
 * Filter, and ends with Finish. Levels inside a recipe are therefore only relative to one another,
 * as Finish sets the final loudness. Noise seeds are fixed, so a clip's samples repeat from run to
 * run.
 */
#include "content/SoundClips.h"

#include <algorithm>
#include <cmath>
#include <random>


namespace ch {

namespace {
constexpr float kRate = float(SoundClips::kSampleRate);
// The game's events peak well above the footsteps that play under them all through a level.
constexpr float kEventPeak = 0.9f;

std::size_t Length(float seconds) { return static_cast<std::size_t>(seconds * kRate); }
float SecondsAt(std::size_t i) { return float(i) / kRate; }
// Falls to about 37% after 1 / rate seconds, so a rate of 38 takes roughly 26 ms.
float Decay(float t, float rate) { return std::exp(-t * rate); }
// Rises over `attack` seconds, then falls away at `rate`.
float Envelope(float t, float attack, float rate) { return t < attack ? t / attack : Decay(t - attack, rate); }
// Takes its phase in cycles, not radians: -1 at 0, 0 at 0.25 and 1 at 0.5.
float Triangle(float phase) { return 4.0f * std::abs(phase - std::floor(phase + 0.5f)) - 1.0f; }

// A simple resonant low-pass / band-pass state-variable filter.
struct Filter {
  // Carries over from sample to sample, so each separate noise burst needs its own Filter.
  float low = 0, band = 0;
  float Run(float in, float cutoff, float resonance) {
    // This form of filter turns unstable as f grows; the limit on the cutoff holds f to about
    // 1.18. A higher resonance value damps the band more, so 0.35 rings and 2.0 sounds dull.
    float f = 2.0f * std::sin(kPi * std::min(cutoff, kRate * 0.2f) / kRate);
    low += f * band;
    float high = in - low - resonance * band;
    band += f * high;
    return band;
  }
};

// A note that sweeps from `from` to `to` Hz with a bell-like decay, added at `start` seconds.
void Tone(std::vector<float>& out, float start, float duration, float from, float to, float level, float decay,
          bool soft) {
  // Summing the phase keeps a sweep smooth; frequency times time would bend the pitch, as the
  // frequency itself changes. Double precision limits rounding drift over many small steps.
  double phase = 0;
  std::size_t first = Length(start);
  // A note running past the end of the buffer is cut off there, and the buffer never grows.
  for (std::size_t i = 0; i < Length(duration) && first + i < out.size(); ++i) {
    float t = SecondsAt(i);
    float f = from + (to - from) * std::min(1.0f, t / duration);
    phase += f / kRate;
    float p = float(phase - std::floor(phase));
    float wave = soft ? std::sin(2 * kPi * p) : 0.7f * std::sin(2 * kPi * p) + 0.3f * Triangle(p * 2.0f);
    // Added to what is there, so notes can overlap. The 4 ms rise avoids a click at the start.
    out[first + i] += wave * level * Envelope(t, 0.004f, decay);
  }
}
}  // namespace

// Keep this list in step with the names in Make: a name found only here yields a clip that gets no
// samples.
const std::vector<std::string>& SoundClips::names() {
  static const std::vector<std::string> all = {"step_1", "step_2", "footstep1", "footstep2", "kill",
                                               "vent",   "door",   "coin",      "win",       "lose"};
  return all;
}

std::vector<std::unique_ptr<AudioClip>> SoundClips::MakeAll() {
  std::vector<std::unique_ptr<AudioClip>> clips;
  for (const std::string& name : names()) clips.push_back(Make(name));
  return clips;
}

std::unique_ptr<AudioClip> SoundClips::Make(const std::string& name) {
  auto clip = AudioClip::Create(name);
  clip->sampleRate = kSampleRate;
  if (name == "step_1" || name == "footstep1") clip->samples = Step(1.0f, 1);
  else if (name == "step_2" || name == "footstep2") clip->samples = Step(0.82f, 2);
  else if (name == "kill") clip->samples = Kill();
  else if (name == "vent") clip->samples = Vent();
  else if (name == "door") clip->samples = Door();
  else if (name == "coin") clip->samples = Coin();
  else if (name == "win") clip->samples = Win();
  else if (name == "lose") clip->samples = Lose();
  return clip;
}

void SoundClips::Finish(Samples& s, float peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::abs(v));
  // A silent buffer is left alone, which avoids dividing by zero. Otherwise a top of 1.5 with a
  // peak of 0.9 scales everything by 0.6.
  if (top > 0)
    for (float& v : s) v *= peak / top;
  std::size_t fade = std::min(s.size(), Length(0.01f));
  // Counts backwards from the end: the last sample becomes 0, so the clip stops without a click.
  for (std::size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(i) / float(fade);
}

SoundClips::Samples SoundClips::Step(float pitch, unsigned seed) {
  Samples s(Length(0.11f), 0.0f);
  // Pitch scales the thump and the noise cutoff but not the length; at 0.82 the sweep runs from
  // 123 to about 45 Hz.
  Tone(s, 0, 0.11f, 150 * pitch, 55 * pitch, 0.8f, 38, true);
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
  Filter filter;
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] += filter.Run(noise(random), 1800 * pitch, 0.7f) * 0.5f * Decay(SecondsAt(i), 60);
  Finish(s, 0.55f);
  return s;
}

SoundClips::Samples SoundClips::Kill() {
  Samples s(Length(0.42f), 0.0f);
  std::mt19937 random(3);
  std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
  Filter filter;
  for (std::size_t i = 0; i < Length(0.2f); ++i) {
    float t = SecondsAt(i) / 0.2f;
    float swell = std::sin(kPi * t);
    // The squared half sine starts and ends the swish at zero while the cutoff climbs from 700 to
    // 4900 Hz.
    s[i] += filter.Run(noise(random), 700 + 4200 * t, 0.35f) * swell * swell;
  }
  Tone(s, 0.17f, 0.25f, 110, 38, 1.1f, 16, true);
  // A fresh filter, so nothing left ringing from the swish colours the thud.
  Filter thud;
  for (std::size_t i = Length(0.17f); i < s.size(); ++i)
    s[i] += thud.Run(noise(random), 400, 0.8f) * 0.6f * Decay(SecondsAt(i) - 0.17f, 25);
  Finish(s, kEventPeak);
  return s;
}

SoundClips::Samples SoundClips::Vent() {
  Samples s(Length(0.6f), 0.0f);
  // Each row is frequency, level and decay. The frequencies are not whole multiples of the lowest,
  // which sounds metallic, and higher ones die away faster.
  const float partials[][3] = {{420, 1.0f, 9}, {1130, 0.6f, 14}, {1780, 0.45f, 18}, {2610, 0.3f, 24}};
  for (auto [f, level, decay] : partials) Tone(s, 0, 0.6f, f, f * 0.98f, level, decay, true);
  // A second strike 0.09 s later, half as loud and slightly higher.
  for (auto [f, level, decay] : partials) Tone(s, 0.09f, 0.5f, f * 1.06f, f * 1.04f, level * 0.5f, decay * 1.3f, true);
  std::mt19937 random(4);
  std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
  for (std::size_t i = 0; i < Length(0.05f); ++i) s[i] += noise(random) * 0.6f * Decay(SecondsAt(i), 90);
  Finish(s, kEventPeak);
  return s;
}

SoundClips::Samples SoundClips::Door() {
  Samples s(Length(0.5f), 0.0f);
  std::mt19937 random(5);
  std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
  Filter filter;
  for (std::size_t i = 0; i < Length(0.36f); ++i) {
    float t = SecondsAt(i) / 0.36f;
    float shape = std::sin(kPi * t);
    s[i] += filter.Run(noise(random), 600 - 300 * t, 2.0f) * shape * 0.8f;
  }
  Tone(s, 0, 0.36f, 95, 70, 0.35f, 2, false);
  // The thump comes in 0.02 s before the sliding noise and rumble end, leaving no gap, and fills
  // the buffer to 0.5 s.
  Tone(s, 0.34f, 0.16f, 160, 60, 1.0f, 30, true);
  Finish(s, kEventPeak);
  return s;
}

SoundClips::Samples SoundClips::Coin() {
  Samples s(Length(0.36f), 0.0f);
  Tone(s, 0, 0.08f, 987.8f, 987.8f, 0.7f, 20, false);
  Tone(s, 0.07f, 0.29f, 1318.5f, 1318.5f, 0.8f, 10, false);
  Finish(s, kEventPeak);
  return s;
}

SoundClips::Samples SoundClips::Win() {
  Samples s(Length(1.3f), 0.0f);
  const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
  for (int i = 0; i < 4; ++i) {
    float start = 0.13f * float(i);
    // Short notes last 0.2 s but start 0.13 s apart, so they overlap. The last one rings from 0.39
    // to 1.29 s, just inside the buffer.
    float length = i == 3 ? 0.9f : 0.2f;
    Tone(s, start, length, notes[i], notes[i], 0.7f, i == 3 ? 3.0f : 9.0f, false);
    Tone(s, start, length, notes[i] * 2, notes[i] * 2, 0.18f, 12, true);
  }
  // These two start with the last note and turn it into a chord.
  Tone(s, 0.39f, 0.9f, 784.0f, 784.0f, 0.35f, 3, false);
  Tone(s, 0.39f, 0.9f, 659.3f, 659.3f, 0.3f, 3, false);
  Finish(s, kEventPeak);
  return s;
}

SoundClips::Samples SoundClips::Lose() {
  Samples s(Length(1.1f), 0.0f);
  const float notes[] = {392.0f, 370.0f, 349.2f};
  for (int i = 0; i < 3; ++i) Tone(s, 0.2f * float(i), 0.22f, notes[i], notes[i], 0.7f, 6, false);
  std::size_t start = Length(0.6f);
  double phase = 0;
  for (std::size_t i = start; i < s.size(); ++i) {
    float t = SecondsAt(i - start);
    // Written out here because Tone only sweeps in a straight line: the pitch wavers by 1.2% six
    // times a second while sinking 6% per second, 3% by the end.
    float f = 329.6f * (1.0f + 0.012f * std::sin(2 * kPi * 6 * t)) * (1.0f - 0.06f * t);
    phase += f / kRate;
    float p = float(phase - std::floor(phase));
    s[i] += (0.7f * std::sin(2 * kPi * p) + 0.3f * Triangle(p)) * 0.75f * Envelope(t, 0.01f, 3.5f);
  }
  Finish(s, kEventPeak);
  return s;
}

}  // namespace ch
