#pragma once
#include "platform/animation.h"
#include "platform/rendering.h"
#include "platform/ui.h"

namespace ch {

// A crew member of the report scene, coloured and reacting with fright or surprise.
class CharReport : public Component {
 public:
  static constexpr const char* kScare = "Scare";
  static constexpr const char* kSurprise = "Surprise";

  Color color;
  Ref<Renderer> bodyRender;
  Ref<Renderer> backPack;
  Ref<Animator> bodyAnimator;
  Ref<Canvas> canvasHUD;
  int typeScare = 0;  // 1: "Scare"; any other value: "Surprise"
  bool isMain = false;  // keeps the materials the scene gave it

  CharReport();
  void Start() override;
  void Update() override;
  void ReadFields(FieldReader& fields) override;

  void Scare();
  // Panel controls for the scene's animation events and buttons.
  void ShowHUD();
  void HideHUD();
  void ShowHUDAnswer();
};

}  // namespace ch
