#pragma once
// The slow half of the procedural content: the painted pictures and synthesised sounds, before
// they join the asset store. They are made afresh or read back from the content cache.
#include <memory>
#include <vector>

#include "content/ItemIcons.h"
#include "content/UiSprites.h"
#include "platform/audio.h"
#include "platform/rendering.h"

namespace ch {

struct ContentParts {
  UiSheet ui;
  std::vector<ItemPictures> items;  // hats, pets, skins
  std::vector<std::unique_ptr<Texture>> skins;  // by id
  std::vector<std::unique_ptr<AudioClip>> sounds;
};

}  // namespace ch
