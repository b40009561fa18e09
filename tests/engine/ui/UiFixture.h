#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessHarness.h"

namespace ch::test {

// A runtime with a scripted pointer and the UI system on a 1080 x 1920 screen; helpers build
// canvases and widgets in code, and every button click is written to `clicks` by object name.
class UiFixture : public ::testing::Test, public HeadlessHarness {
 public:
  void SetUp() override {
    Start({.settings = {CH_FIXTURE_DIR "/ui", 1},
           .screenWidth = 1080,
           .screenHeight = 1920,
           .input = true,
           .ui = true});
  }
  void TearDown() override { Stop(); }

  Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* canvas = runtime->CreateObject(name)->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
  }
  // An element from its anchors and offsets (pivot at the centre).
  static RectTransform* Place(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->offsetMin = offsetMin;
    rect->offsetMax = offsetMax;
    return rect;
  }
  GameObject* MakeElement(const std::string& name, Component& parent, Vec2 offsetMin, Vec2 offsetMax) {
    GameObject* object = runtime->CreateObject(name, &parent.transform());
    Place(*object, {0.5f, 0.5f}, {0.5f, 0.5f}, offsetMin, offsetMax);
    return object;
  }
  // A button with an image, `size` canvas units square, centred at `center` from the canvas centre.
  Button* MakeButton(const std::string& name, Component& parent, Vec2 center, float size = 100) {
    GameObject* object = MakeElement(name, parent, center - size * 0.5f, center + size * 0.5f);
    object->AddComponent<Image>();
    auto* button = object->AddComponent<Button>();
    button->AddListener([this, name] { clicks.push_back(name); });
    return button;
  }
  // The screen point of a canvas point measured from the centre, on an unscaled canvas.
  static Vec2 At(Vec2 fromCenter) { return Vec2(540, 960) + fromCenter; }

  std::vector<std::string> clicks;
};

}  // namespace ch::test
