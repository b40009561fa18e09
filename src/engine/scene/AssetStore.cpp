/*
 * Holds the program's assets in two maps: one owns them, keyed by address, and the other finds
 * them by type and name.
 */
#include "platform/scene/Asset.h"

namespace ch {

AssetStore& AssetStore::Get() {
  static AssetStore store;
  return store;
}

// Returns the map's own pointer by reference, so the caller can fill it in place; a new key starts
// as null.
Asset*& AssetStore::Slot(std::type_index type, std::string_view name) {
  auto key = std::make_pair(type, std::string(name));
  return byName_[key];
}

Asset* AssetStore::Keep(std::unique_ptr<Asset> asset) {
  Asset* raw = asset.get();
  owned_[raw] = std::move(asset);
  return raw;
}

void AssetStore::ReleaseUnused() {
  // Asks the assets to drop their caches; the assets themselves stay, so pointers to them remain
  // valid.
  for (auto& [raw, asset] : owned_) asset->ReleaseCache();
}

void AssetStore::Clear() {
  byName_.clear();
  owned_.clear();
}

}  // namespace ch
