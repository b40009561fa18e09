#pragma once
#include <optional>

#include "platform/rendering.h"
#include "platform/scene.h"

namespace ch {

// A dead body in a crewmate's colour: a whole model for a moment, then the lower half with its
// backpack, over a pool of blood that grows. A killed crewmate moves it to its place and shows
// it; a scene can also show one from the start (`isActive`).
class DieObj : public Component {
 public:
  static constexpr float kWholeModelSeconds = 0.2f;
  static constexpr float kBloodGrowth = 1.3f;
  static constexpr float kBloodSeconds = 1.0f;

  Ref<Renderer> bodyRender;    // shown only for the first moment
  Ref<Renderer> bodyRender_1;  // stays
  Ref<Renderer> backPack;      // stays with the second model
  Ref<Renderer> backPack_1;    // hidden with the first model
  Color color;
  Ref<GameObject> blood;
  bool isActive = false;

  DieObj();
  void Start() override;
  void ReadFields(FieldReader& fields) override;

  // Colours copies of the body's materials; its crewmate does it at load, so that the death
  // itself copies nothing.
  void Tint(Color c);
  void Active(Color c);
  void HideBodyObject();

 private:
  std::optional<Color> tinted_;
};

}  // namespace ch
