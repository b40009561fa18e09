#include "platform/audio.h"

namespace ch {

CH_REGISTER_COMPONENT(AudioListener);

namespace {
int gEnabledListeners = 0;
}  // namespace

AudioListener* AudioListener::Find() {
  std::vector<AudioListener*> listeners = Runtime::Get().FindAll<AudioListener>();
  return listeners.empty() ? nullptr : listeners.front();
}

bool AudioListener::on() { return gEnabledListeners > 0; }

void AudioListener::OnEnable() { Count(true); }

void AudioListener::OnDisable() { Count(false); }

// The device hears only of the master switch flipping, not of each listener.
void AudioListener::Count(bool enabled) {
  if (counted_ == enabled) return;
  counted_ = enabled;
  bool wasOn = on();
  gEnabledListeners += enabled ? 1 : -1;
  if (wasOn != on())
    if (AudioDevice* device = AudioDevice::installed()) device->SetListenerOn(on());
}

}  // namespace ch
