/*
 * Keeps two separate things: voices that end by game time, and a ring of the latest plays.
 * Stopping or silencing removes voices but leaves the record as it is.
 */
#include "backends/headless/HeadlessAudio.h"

#include <algorithm>

namespace ch {

HeadlessAudio::HeadlessAudio() {
  voices_.reserve(32);
  record_.reserve(kRecordCapacity);
}

uint32_t HeadlessAudio::Play(const AudioClip& clip, float volume, bool loop) {
  DropFinished();
  Played entry{clip.name, volume, loop, listenerOn_};
  // Play 257 lands in slot 0 and replaces the oldest. Comparing with the vector's size also works
  // after ClearRecord, when old entries remain and are overwritten from the front.
  std::size_t slot = playCount_ % kRecordCapacity;
  if (slot < record_.size()) record_[slot] = std::move(entry);
  else record_.push_back(std::move(entry));
  ++playCount_;
  voices_.push_back(Voice{++lastVoice_, loop, Time::time() + clip.length()});
  return lastVoice_;
}

void HeadlessAudio::Stop(uint32_t voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool HeadlessAudio::IsPlaying(uint32_t voice) const {
  return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) {
    // Finished voices linger until the next Play, so the time is checked here as well.
    return v.id == voice && (v.loop || Time::time() < v.endsAt);
  });
}

void HeadlessAudio::SetListenerOn(bool on) {
  listenerOn_ = on;
  if (!on) voices_.clear();
}

void HeadlessAudio::DropFinished() {
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && Time::time() >= v.endsAt; });
}

std::vector<HeadlessAudio::Played> HeadlessAudio::played() const {
  std::size_t kept = std::min(playCount_, kRecordCapacity);
  std::vector<Played> out;
  out.reserve(kept);
  // After 300 plays this runs from 44 to 299, reading slots 44 to 255 and then 0 to 43.
  for (std::size_t i = playCount_ - kept; i < playCount_; ++i) out.push_back(record_[i % kRecordCapacity]);
  return out;
}

std::vector<std::string> HeadlessAudio::playedClips() const {
  std::vector<std::string> names;
  for (const Played& p : played()) names.push_back(p.clip);
  return names;
}

}  // namespace ch
