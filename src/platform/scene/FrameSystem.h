#pragma once

namespace ch {

// A subsystem driven by the frame loop (physics, navigation, input, tweens, drawing, services).
// Each hook runs at its place in the frame, systems in the order they were added.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // 1. Input and queued service events, on the main thread.
  virtual void BeginFrame() {}
  // 3. After every FixedUpdate of a 0.02 s step.
  virtual void FixedStep(float /*dt*/) {}
  // 6. Tweens advance.
  virtual void AdvanceTweens(float /*dt*/) {}
  // 8. Drawing, before OnGUI.
  virtual void Draw() {}
  // 8. After OnGUI (presenting the frame).
  virtual void EndDraw() {}
  // A scene's objects all exist and have read their fields; none is awake yet.
  virtual void SceneBuilt() {}
  // The old scene's objects are about to be destroyed by a scene load.
  virtual void SceneLeaving() {}
};

}  // namespace ch
