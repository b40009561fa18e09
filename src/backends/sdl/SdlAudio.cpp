/*
 * Plays clips on SDL_mixer channels while the device is open, and otherwise keeps a timed list of
 * voices nobody hears. Both paths number voices from lastVoice_, so an id means the same to
 * callers either way, and 0 means nothing was started. Play refuses everything until
 * SetListenerOn(true). Converted chunks are cached by the clip's address, so a clip must stay in
 * place and unchanged while this object uses it.
 */
#include "backends/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/scene.h"

namespace ch {

SdlAudio::SdlAudio(Start start) : channelVoice_(kChannels, 0) {
  silentVoices_.reserve(kChannels);
  if (start == Start::Now) Open();
}

void SdlAudio::Open() {
  if (open_) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    silentReason_ = std::string("no audio device (") + SDL_GetError() + ")";
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    silentReason_ = std::string("no audio device (") + Mix_GetError() + ")";
    // Undoes the init above; open_ stays false, so the destructor will not quit the subsystem a
    // second time.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // The mixer's channel count must match the size of channelVoice_, which is indexed by channel.
  Mix_AllocateChannels(kChannels);
  open_ = true;
  silentReason_.clear();
  silentVoices_.clear();  // they were never heard; they end here
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // Chunks go after the halt, when no channel plays them, and before the mixer closes. Clips that
  // failed to convert hold null, which Mix_FreeChunk accepts.
  for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// 16-bit mono PCM in a RIFF wave, which the mixer converts to its own format.
std::vector<uint8_t> SdlAudio::Wave(const AudioClip& clip) {
  const uint32_t rate = uint32_t(clip.sampleRate), bytes = uint32_t(clip.samples.size() * 2);
  std::vector<uint8_t> wave(44 + bytes);
  auto put32 = [&](std::size_t at, uint32_t v) { std::memcpy(&wave[at], &v, 4); };
  auto put16 = [&](std::size_t at, uint16_t v) { std::memcpy(&wave[at], &v, 2); };
  std::memcpy(&wave[0], "RIFF", 4);
  // The size field leaves out the first 8 bytes: 100 samples make 200 data bytes, a 244-byte
  // buffer and 236 here.
  put32(4, 36 + bytes);
  std::memcpy(&wave[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, 1);
  put32(24, rate);
  put32(28, rate * 2);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&wave[36], "data", 4);
  put32(40, bytes);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    // Clamping first keeps loud samples from wrapping in 16 bits: 1.5 becomes 32767, 0.5 becomes
    // 16384.
    auto v = int16_t(std::lround(std::clamp(clip.samples[i], -1.0f, 1.0f) * 32767.0f));
    std::memcpy(&wave[44 + i * 2], &v, 2);
  }
  return wave;
}

Mix_Chunk* SdlAudio::ChunkFor(const AudioClip& clip) {
  auto it = chunks_.find(&clip);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (!clip.samples.empty()) {
    std::vector<uint8_t> wave = Wave(clip);
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), int(wave.size())), 1);
    if (!chunk) Log::Warning("sound '", clip.name, "': ", Mix_GetError());
  }
  // A failed conversion is stored as null too, so it is logged once and not tried again.
  chunks_.emplace(&clip, chunk);
  return chunk;
}

void SdlAudio::Prepare(const AudioClip& clip) {
  if (open_) ChunkFor(clip);
}

uint32_t SdlAudio::PlaySilently(const AudioClip& clip, bool loop) {
  uint64_t now = SDL_GetTicks64();
  // Finished silent voices are dropped only when another starts; looping ones are kept.
  std::erase_if(silentVoices_, [now](const SilentVoice& v) { return !v.loop && v.endsAt <= now; });
  uint32_t id = ++lastVoice_;
  // Rounded up to whole milliseconds: 250.4 becomes 251.
  silentVoices_.push_back(SilentVoice{id, loop, now + uint64_t(std::ceil(clip.length() * 1000.0f))});
  return id;
}

uint32_t SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
  if (!listenerOn_ || clip.samples.empty()) return 0;
  if (!open_) return PlaySilently(clip, loop);
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  // Channel -1 takes any free one; with all 16 busy the call fails and the sound is dropped.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return 0;
  Mix_Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  // Replaces the id of the channel's finished voice, so stopping that old id cannot cut off this
  // sound.
  channelVoice_[std::size_t(channel)] = ++lastVoice_;
  return lastVoice_;
}

int SdlAudio::ChannelOf(uint32_t voice) const {
  auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  // Unused channels hold 0, so voice 0 would match one of them without this test.
  return voice == 0 || it == channelVoice_.end() ? -1 : int(it - channelVoice_.begin());
}

void SdlAudio::Stop(uint32_t voice) {
  if (!open_) {
    std::erase_if(silentVoices_, [voice](const SilentVoice& v) { return v.id == voice; });
    return;
  }
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[std::size_t(channel)] = 0;
}

bool SdlAudio::IsPlaying(uint32_t voice) const {
  if (!open_) {
    uint64_t now = SDL_GetTicks64();
    return std::any_of(silentVoices_.begin(), silentVoices_.end(),
                       [&](const SilentVoice& v) { return v.id == voice && (v.loop || v.endsAt > now); });
  }
  int channel = ChannelOf(voice);
  // A voice that ran out keeps its channel entry until reuse, so the mixer has the last word.
  // Paused channels still count as playing.
  return channel >= 0 && Mix_Playing(channel);
}

// Turning the listener off ends the voices for good; turning it on again only lets new ones start.
void SdlAudio::SetListenerOn(bool on) {
  listenerOn_ = on;
  if (on) return;
  silentVoices_.clear();
  if (open_) Mix_HaltChannel(-1);
  std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
}

void SdlAudio::SetPaused(bool paused) {
  if (!open_) return;
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}

}  // namespace ch
