/*
 * Loads a text file from below the content directory; a failed open still returns an asset, but
 * only a successful one sets `found`.
 */
#include <fstream>
#include <sstream>

#include "platform/scene/Asset.h"
#include "platform/scene/Runtime.h"

namespace ch {

std::unique_ptr<TextAsset> TextAsset::Create(std::string path) {
  auto asset = std::make_unique<TextAsset>();
  asset->name = path;
  std::ifstream in(Runtime::Get().contentDir() + "/" + path);
  if (in) {
    std::stringstream buffer;
    buffer << in.rdbuf();
    asset->text = buffer.str();
    asset->found = true;
  }
  return asset;
}

}  // namespace ch
