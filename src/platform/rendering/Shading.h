#pragma once
// The one light of the game's look, shared by the GPU shaders and the icon rasterizer: a soft
// directional light from above and behind the viewer (half-Lambert, so no face goes black), a
// bright ambient and a faint rim.
#include "platform/math.h"

namespace ch {

class Shading {
 public:
  // Towards the light.
  static Vec3 LightDirection() { return glm::normalize(Vec3(-0.35f, 1.0f, -0.55f)); }
  static constexpr float kAmbient = 0.5f;
  static constexpr float kDiffuse = 0.62f;
  static constexpr float kRim = 0.18f;

  // The colour of a surface of `albedo` with unit `normal`, seen looking along `view`.
  static Vec3 Lit(Vec3 albedo, Vec3 normal, Vec3 view) {
    float h = glm::dot(normal, LightDirection()) * 0.5f + 0.5f;
    float facing = glm::clamp(-glm::dot(normal, glm::normalize(view)), 0.0f, 1.0f);
    float rim = (1.0f - facing) * (1.0f - facing) * (1.0f - facing) * kRim;
    return glm::min(albedo * (kAmbient + kDiffuse * h * h) + Vec3(rim), Vec3(1.0f));
  }
};

}  // namespace ch
