#pragma once
// A small scene for the desktop tests: a floor, a crewmate and the level camera, drawn by the
// real window, renderer and motion; the frame is read back before it would be presented.
#include <memory>
#include <string>
#include <vector>

#include "backends/gl/GlRenderer.h"
#include "backends/sdl/SdlWindow.h"
#include "content/ProceduralContent.h"
#include "content/ProceduralMotion.h"
#include "platform/Services.h"
#include "platform/rendering.h"
#include "platform/strings.h"
#include "platform/ui.h"

namespace ch::test {

// The window and renderer live for the whole test binary (one GL context); each test gets a
// fresh runtime.
struct DesktopOnce {
  SdlWindow window;
  GlRenderer renderer;
  std::string error;
  bool ready = false;

  static DesktopOnce& Get() {
    static DesktopOnce once;
    return once;
  }

 private:
  DesktopOnce() {
    WindowSettings settings;
    settings.vsync = false;
    ProceduralContent::Build(CH_CONTENT_DIR);
    ready = SdlWindow::DisplayAvailable(error) && window.Open(settings, error) && renderer.Init(Strings::AllCharacters(CH_CONTENT_DIR), error);
  }
};

class DesktopScene {
 public:
  DesktopScene() : runtime_(std::make_unique<Runtime>(RuntimeSettings{CH_CONTENT_DIR, 1})) {
    Services::Install({.clock = runtime_.get()});
    runtime_->AddSystem(&motion_);
    runtime_->AddSystem(&DesktopOnce::Get().renderer);
  }
  ~DesktopScene() {
    runtime_.reset();
  }

  Runtime& runtime() { return *runtime_; }

  void AddLevelCamera() {
    GameObject* camera = runtime_->CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetLocalPosition(Vec3(0, 4.5f - 0.113f, -6.64f));
    camera->transform().SetLocalRotation(Euler(31.5f, 0, 0));
    camera->AddComponent<Camera>()->fieldOfView = 65;
  }
  Renderer* AddRenderer(const char* mesh, std::vector<const char*> materials, Vec3 position, Vec3 scale = Vec3(1.0f)) {
    GameObject* object = runtime_->CreateObject(mesh);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(scale);
    auto* renderer = object->AddComponent<Renderer>();
    renderer->mesh = mesh;
    std::vector<Material*> list;
    for (const char* m : materials) list.push_back(AssetStore::Get().Find<Material>(m));
    renderer->SetSharedMaterials(list);
    return renderer;
  }
  void AddFloorAndCrewmate() {
    AddRenderer("cube", {"floor"}, Vec3(0, -0.613f, 2), Vec3(12, 1, 12));
    AddRenderer("bean_body", {"crew_color", "visor"}, Vec3(0, -0.113f, 0));
  }
  // A screen-space canvas scaled from 1080 x 1920, with one child element filling `anchors`.
  GameObject* AddCanvasElement(Vec2 anchorMin, Vec2 anchorMax) {
    GameObject* canvas = runtime_->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;
    GameObject* element = runtime_->CreateObject("Element", &canvas->transform());
    auto* rect = element->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->offsetMin = rect->offsetMax = Vec2(0.0f);
    return element;
  }

  // Runs one frame and returns it, top row first.
  std::vector<uint8_t> Frame() {
    runtime_->RunFrame(1.0f / 60.0f);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    DesktopOnce::Get().renderer.ReadPixels(rgba, w, h);
    return rgba;
  }

 private:
  ProceduralMotion motion_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace ch::test
