#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace ch {

// A named piece of content (material, texture, sprite, clip, text, template). Scenes refer to
// assets by name; the store makes each on first use and keeps it until released.
class Asset {
 public:
  virtual ~Asset() = default;
  // Drops what can be made again from the content files (parsed data); the asset stays valid.
  virtual void ReleaseCache() {}
  std::string name;
};

class AssetStore {
 public:
  static AssetStore& Get();

  // The asset of type T with this name, made by T::Create(name) on first request.
  template <class T>
  T* Find(std::string_view name) {
    Asset*& slot = Slot(typeid(T), name);
    if (!slot) slot = Keep(T::Create(std::string(name)));
    return static_cast<T*>(slot);
  }
  template <class T>
  T* Add(std::unique_ptr<T> asset) {
    Asset*& slot = Slot(typeid(T), asset->name);
    slot = Keep(std::move(asset));
    return static_cast<T*>(slot);
  }
  // Asks every asset to drop its re-creatable caches; called when a scene is left. Assets
  // themselves live as long as the store, since scene objects hold them by pointer.
  void ReleaseUnused();
  std::size_t count() const { return owned_.size(); }
  void Clear();

 private:
  Asset*& Slot(std::type_index type, std::string_view name);
  Asset* Keep(std::unique_ptr<Asset> asset);

  std::map<std::pair<std::type_index, std::string>, Asset*, std::less<>> byName_;
  std::map<const Asset*, std::unique_ptr<Asset>> owned_;
};

// The text of a file under the content folder, by its relative path ("catalogue/hats.json").
class TextAsset : public Asset {
 public:
  std::string text;
  bool found = false;
  static std::unique_ptr<TextAsset> Create(std::string path);
};

}  // namespace ch
