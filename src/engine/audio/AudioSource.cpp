/*
 * Plays one clip through the installed device and remembers its voice, 0 meaning none. Play stops
 * the old voice first, so a source holds one at most.
 */
#include "platform/audio.h"

namespace ch {

CH_REGISTER_COMPONENT(AudioSource);

void AudioSource::ReadFields(FieldReader& fields) {
  fields.Optional("clip", clip);
  fields.Optional("volume", volume);
  // Negated so that NaN is rejected too.
  if (!(volume >= 0.0f && volume <= 1.0f)) fields.Reject("must be from 0 to 1");
  fields.Optional("loop", loop);
  fields.Optional("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  Stop();
  AudioDevice* device = AudioDevice::installed();
  if (!clip || !device || !AudioListener::on() || !isActiveAndEnabled()) return;
  voice_ = device->Play(*clip, volume, loop);
}

void AudioSource::Stop() {
  if (voice_ == 0) return;
  if (AudioDevice* device = AudioDevice::installed()) device->Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  AudioDevice* device = AudioDevice::installed();
  // The voice number outlasts a finished clip, so the device must be asked.
  return voice_ != 0 && device && device->IsPlaying(voice_);
}

}  // namespace ch
