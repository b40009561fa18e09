#pragma once
#include "platform/scene.h"
#include "platform/scene/Singleton.h"

namespace ch {

// Keeps the main camera at a fixed offset behind and above the player, looking along world +z
// tilted down; when a crewmate finds a body it swings over to that crewmate.
class CameraControl : public Component, public Singleton<CameraControl> {
 public:
  static constexpr float kReporterSeconds = 0.3f;

  Ref<GameObject> target;
  float height = 0;
  float distance = 0;
  float angle = 0;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void ReadFields(FieldReader& fields) override;

  void MoveCamToReporter(GameObject& _reporter);

  // The placement rule: tilted `a` degrees about world x, `h` above and `d` behind `t` along z.
  static Vec3 RulePosition(Vec3 t, float h, float d) { return Vec3(t.x, t.y + h, t.z - d); }
  static Quat RuleRotation(float a) { return Euler(a, 0.0f, 0.0f); }

 private:
  void Place(float h, float d, float a);

  float heightStart = 4.5f;
  float distanceStart = 6.64f;
  float angleStart = 31.5f;
};

}  // namespace ch
