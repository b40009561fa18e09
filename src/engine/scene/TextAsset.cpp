#include "engine/scene/ContentName.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Runtime.h"

namespace ch {

// A path that leaves the content folder reads as a missing file.
std::unique_ptr<TextAsset> TextAsset::Create(std::string path) {
  auto asset = std::make_unique<TextAsset>();
  asset->name = path;
  asset->found = IsContentName(path) && Runtime::Get().ReadContentFile(path, asset->text);
  return asset;
}

}  // namespace ch
