// Saved item lists and the catalogue merge: any stored list text, merged with any catalogue text
// after a line "----" (else the shipped hats), loads without a crash, and what start-up stores
// back reads again, holds every count within its range and stays the same on the next start.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzFolder.h"
#include "backends/headless/MemoryPrefs.h"
#include "platform/Services.h"
#include "platform/json.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "progress/Constant.h"
#include "progress/GameManager.h"
#include "progress/ItemDataManager.h"
#include "progress/StoredRange.h"

namespace {

const char* const kListKeys[] = {ch::Constant::KEY_SAVE_HAT, ch::Constant::KEY_SAVE_SKIN, ch::Constant::KEY_SAVE_PET};

std::string ShippedHats() {
  std::ifstream in(std::string(CH_CONTENT_DIR) + "/catalogue/hats.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One asset for every input, so the store does not grow.
ch::TextAsset* Catalogue(const std::string& text) {
  static ch::TextAsset* asset = [] {
    auto made = std::make_unique<ch::TextAsset>();
    made->name = "fuzz/catalogue.json";
    made->found = true;
    return ch::AssetStore::Get().Add(std::move(made));
  }();
  asset->text = text;
  return asset;
}

std::string StoredLists(const ch::Prefs& prefs) {
  std::string all;
  for (const char* key : kListKeys) all += prefs.GetString(key) + "\n";
  return all;
}

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
  std::abort();
}

void CheckStored(const ch::Prefs& prefs) {
  for (const char* key : kListKeys) {
    ch::ListItemData list;
    std::string error;
    if (!ch::FromJson(prefs.GetString(key), list, error)) Fail("a stored list does not read back", error);
    if (!ch::StoredRange::HoldItemCounts(list, ch::kVideosWatchedRange).empty()) Fail("a stored count is out of range", prefs.GetString(key));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ch::Log::SetQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  static const std::string shippedHats = ShippedHats();
  const auto [saved, catalogue] = ch::fuzz::SplitAtRule(std::string(reinterpret_cast<const char*>(data), size));
  ch::MemoryPrefs prefs;
  for (const char* key : kListKeys) prefs.SetString(key, saved);
  {
    ch::Runtime runtime({CH_CONTENT_DIR, 1});
    const ch::InstalledServices services({.prefs = &prefs, .clock = &runtime});
    ch::GameObject* managers = runtime.CreateObject("Managers");
    managers->AddComponent<ch::GameManager>();
    auto* items = managers->AddComponent<ch::ItemDataManager>();
    items->hatData = items->skinData = items->petData = Catalogue(catalogue.empty() ? shippedHats : catalogue);
    items->LoadData();
    CheckStored(prefs);
    const std::string first = StoredLists(prefs);
    items->LoadData();
    if (StoredLists(prefs) != first) Fail("a second start-up changed the stored lists", first + StoredLists(prefs));
  }
  ch::GameManager::Instance = nullptr;
  ch::ItemDataManager::Instance = nullptr;
  return 0;
}
