#pragma once
#include <vector>

#include "level/Player.h"
#include "platform/rendering.h"

namespace ch {

// Keeps the player in view: on the main camera, after the camera has been placed, it fades the
// scenery standing between the camera and the player (walls, doors, props) and brings it back
// once the player has moved on, both over `fadeSeconds`. It looks a little wider than the body
// (`margin`), so a wall has faded before it covers the player. Inside a vent the player hides on
// purpose and nothing fades.
class OcclusionFade : public Component {
 public:
  Ref<Player> target;
  float fadedAlpha = 0.25f;
  float fadeSeconds = 0.12f;
  float margin = 0.5f;

  OcclusionFade();
  void LateUpdate() override;
  void ReadFields(FieldReader& fields) override;
  // How many renderers are faded or on their way back.
  std::size_t fading() const { return fading_.size(); }

 private:
  struct Fading {
    Ref<Renderer> renderer;
    bool hiding = false;
  };
  void FindHiding(const Camera& camera);
  void MarkHiding(const GameObject& object);
  void Step(float dt);

  std::vector<Fading> fading_;
};

}  // namespace ch
