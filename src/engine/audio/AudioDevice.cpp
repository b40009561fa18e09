#include "platform/audio.h"

namespace ch {

namespace {
AudioDevice* gDevice = nullptr;
}  // namespace

void AudioDevice::Install(AudioDevice* device) {
  gDevice = device;
  if (device) device->SetListenerOn(AudioListener::on());
}

AudioDevice* AudioDevice::installed() { return gDevice; }

}  // namespace ch
