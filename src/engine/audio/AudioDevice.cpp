/*
 * Fetches the device from Services at each call, keeping no copy.
 */
#include "platform/audio.h"

#include "platform/Services.h"

namespace ch {

AudioDevice* AudioDevice::installed() { return Services::Get().audio; }

}  // namespace ch
