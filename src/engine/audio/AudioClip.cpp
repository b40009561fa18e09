/*
 * Makes a clip that carries its name and belongs to the caller.
 */
#include "platform/audio.h"

namespace ch {

std::unique_ptr<AudioClip> AudioClip::Create(std::string name) {
  auto clip = std::make_unique<AudioClip>();
  clip->name = std::move(name);
  return clip;
}

}  // namespace ch
