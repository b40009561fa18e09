// The scene and template loader: any scene text, with a template "fuzz" after a line "----",
// loads in the headless game or fails with one message; it never crashes.
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzFolder.h"
#include "app/HeadlessPlatform.h"
#include "platform/scene.h"

namespace {

namespace fs = std::filesystem;

// The shipped content, linked entry by entry, with the scene and the template under test beside.
fs::path MakeContent() {
  const fs::path shipped = CH_CONTENT_DIR;
  const fs::path content = ch::fuzz::ScratchFolder("content");
  for (const auto& entry : fs::directory_iterator(shipped))
    if (entry.path().filename() != "templates" && entry.path().filename() != "scenes")
      fs::create_symlink(entry.path(), content / entry.path().filename());
  fs::create_directories(content / "scenes");
  fs::create_directories(content / "templates");
  for (const auto& entry : fs::directory_iterator(shipped / "templates"))
    fs::create_symlink(entry.path(), content / "templates" / entry.path().filename());
  ch::fuzz::WriteFile(content / "scenes" / "empty.json", R"({"objects": []})");
  return content;
}

struct Game {
  fs::path content = MakeContent();
  ch::HeadlessPlatform platform{ch::fuzz::ScratchFolder("data").string(), content.string(), 1};
};

Game& TheGame() {
  static Game game;
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ch::Log::SetQuiet(true);
  TheGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  Game& game = TheGame();
  const auto [scene, objectTemplate] = ch::fuzz::SplitAtRule(std::string(reinterpret_cast<const char*>(data), size));
  ch::fuzz::WriteFile(game.content / "scenes" / "fuzz.json", scene);
  ch::fuzz::WriteFile(game.content / "templates" / "fuzz.json", objectTemplate);
  ch::AssetStore::Get().Find<ch::ObjectTemplate>("fuzz")->ReleaseCache();
  ch::Runtime& runtime = game.platform.runtime();
  runtime.LoadSceneNow("fuzz");
  // Objects kept across loads would carry one input into the next.
  for (ch::GameObject* root : runtime.RootObjects()) runtime.Destroy(root);
  runtime.LoadSceneNow("empty");
  return 0;
}
