#pragma once
// Input as game code sees it: the pointers in this frame (one per finger, or the mouse), the
// primary one among them (the first finger down while none was, or the mouse) and a floating
// on-screen joystick that the primary pointer drives. Positions are screen pixels with the origin at the lower left.
// The app installs one InputSource (the desktop window, or a headless script or bot); the
// InputSystem polls it at the start of every frame and holds that frame's state still for the
// whole frame, physics steps included.
//
// Who gets a press, in this order: a UI element under it (an interactable widget, or anything
// drawn on a screen-space canvas); else an armed WorldTapTarget that one ray from the main camera
// meets (a world tap); else the joystick, which starts there. A press goes to one of them only.
#include <vector>

#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// The game controller's buttons the game answers: A presses, B backs out.
enum class GamepadButton { A = 0, B = 1 };

// What happened since the previous poll, in order.
struct InputEvent {
  enum class Kind {
    PointerPress,
    PointerMove,
    PointerRelease,
    KeyboardDirection,
    GamepadStick,
    GamepadPress,
    ApplicationPause
  };
  Kind kind = Kind::PointerMove;
  // Screen pixels for pointer events; for the keyboard, the direction its keys now hold
  // (arrows/WASD: each axis -1, 0 or 1; up is +y); for the stick, where the left stick of a game
  // controller now points (length 0 to 1, up is +y, zero inside its dead zone); for a controller
  // button going down, its GamepadButton in x; for ApplicationPause, x is 1 when the app went to
  // the background (window minimised or unfocused, page hidden) and 0 when it is back. The
  // components hear it through OnApplicationPause.
  Vec2 value{0.0f};
  // Which pointer (finger) a pointer event is about; one pointer alone can keep 0.
  int pointer = 0;
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends the events since the last poll to `events` (which the caller has emptied).
  virtual void Poll(std::vector<InputEvent>& events) = 0;
};

// One pointer that is down, or went up in this frame.
struct PointerState {
  int id = 0;
  bool down = false;  // went down in this frame
  bool held = false;  // down after this frame's events
  bool up = false;    // went up in this frame
  Vec2 position{0.0f};
  Vec2 pressPosition{0.0f};  // where it went down
};

// One frame's pointers and keyboard state. The pointer* fields are the primary pointer's; a
// finger that goes down while another is held is only in `pointers`.
struct InputState {
  bool pointerDown = false;  // went down in this frame
  bool pointerHeld = false;  // down after this frame's events
  bool pointerUp = false;    // went up in this frame
  Vec2 pointerPosition{0.0f};
  Vec2 pressPosition{0.0f};  // where it went down, when pointerDown
  bool pressTapsWorld = false;  // the press at pressPosition went to a world tap target
  Vec2 keyboardDirection{0.0f};
  Vec2 gamepadStick{0.0f};
  unsigned gamepadDown = 0;  // bit per GamepadButton that went down in this frame
  std::vector<PointerState> pointers;  // in the order they went down, the primary one included
};

// Something in the 3D world that a press taps (a world button): the collider its object carries
// is what the press's ray must meet. Only an armed target takes a press; a disarmed one lets it
// through to the joystick. Scene field: "layer", the layers a tap's ray may meet.
class WorldTapTarget : public Component {
 public:
  static constexpr float kTapReach = 100.0f;
  int layer = 0;

  virtual bool armed() const = 0;
  void OnEnable() override;
  void OnDisable() override;
  ~WorldTapTarget() override;
  void ReadFields(FieldReader& fields) override;
  // The layers of every enabled target: what a press's one ray is cast against.
  static int TapLayers();

 private:
  bool listed_ = false;
};

// A press of this frame that went to the world: the armed target's collider its ray met.
struct WorldTap {
  Vec2 screenPoint{0.0f};
  Ref<Collider> collider;
};

// Frame stage 1: polls the source, latches the frame's state and moves the joysticks.
// The one in the installed Services is the one the Input facade reads.
class InputSystem : public FrameSystem {
 public:
  explicit InputSystem(InputSource& source);
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  void BeginFrame() override;
  const InputState& state() const { return state_; }
  // The presses of this frame that went to the world, in order.
  const std::vector<WorldTap>& worldTaps() const { return worldTaps_; }
  // The system of the installed Services, or nullptr.
  static InputSystem* current();

 private:
  void StartFrame();
  void Apply(const InputEvent& event);
  // The world tap step: one ray for each press that no UI element takes.
  void TapWorld();
  static bool UiTakesPressAt(Vec2 screenPoint);
  static bool RayMeetsArmedTarget(Vec2 screenPoint, int layers, RaycastHit& hit);
  void Press(int id, Vec2 at);
  void Release(int id, Vec2 at);
  PointerState* Find(int id);

  InputSource& source_;
  std::vector<InputEvent> events_;
  std::vector<Vec2> presses_;
  std::vector<WorldTap> worldTaps_;
  InputState state_;
  int primary_ = 0;
};

// The frame's input for game code; all false and zero when no InputSystem runs.
class Input {
 public:
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();
  static Vec2 PointerPosition();
  // Every pointer of this frame (a second finger's tap while the first steers is here).
  static const std::vector<PointerState>& Pointers();
  static Vec2 KeyboardDirection();
  static const std::vector<WorldTap>& WorldTaps();
  static bool GamepadPressed(GamepadButton button);
};

// A floating joystick: it appears where the primary pointer goes down inside its area and,
// while the pointer stays down, yields the pointer's offset from there as a direction of length
// 0 to 1. When the pointer gives no direction (released, or inside the dead zone), the keyboard
// direction (clamped to length 1) does, and without one a game controller's left stick. A press that lands on another UI element (a button, a
// popup's panel) belongs to that element and does not start the joystick.
//
// Scene component. Fields (all optional):
//   "knobRadius"  float, default 120: the pointer travel for full deflection, in the canvas's
//                 units when the joystick sits on a canvas (so it scales with the screen),
//                 otherwise in screen pixels. Must be above 0.
//   "deadZone"    float, default 0.1: the part of knobRadius that yields no direction; beyond it
//                 the length rises smoothly from 0. From 0 up to (not including) 1.
//   "areaMin", "areaMax"  [x, y], default [0, 0] and [1, 1]: the area as fractions of the
//                 screen, used only when the object has no RectTransform under a Canvas (with
//                 one, the area is that rectangle).
//   "background"  a child object with a RectTransform: shown, centred where the joystick
//                 appears, only while it steers. Needs the joystick's own RectTransform.
//   "handle"      a child of the background with a RectTransform: the knob, moved with the
//                 pointer and kept within knobRadius of the centre.
class Joystick : public Component {
 public:
  float knobRadius = 120.0f;
  float deadZone = 0.1f;
  Vec2 areaMin{0.0f, 0.0f};
  Vec2 areaMax{1.0f, 1.0f};
  Ref<RectTransform> background;
  Ref<RectTransform> handle;

  // The direction of this frame: x right, y up on the screen.
  Vec2 Direction() const { return pointerDirection_ != Vec2(0.0f) ? pointerDirection_ : keyboardDirection_; }
  // Whether the pointer steers it (it is shown), where it appeared and where its knob is, in
  // screen pixels.
  bool steering() const { return steering_; }
  Vec2 center() const { return center_; }
  Vec2 knobPosition() const { return knob_; }
  // The area in screen pixels.
  Rect ScreenArea() const;

  ~Joystick() override;
  void OnEnable() override;
  void OnDisable() override;
  void ReadFields(FieldReader& fields) override;

 private:
  friend class InputSystem;
  void Track(const InputState& state);
  bool TakesPressAt(Vec2 screenPoint) const;
  void Appear(Vec2 at);
  void Release();
  Vec2 Deflection(Vec2 offset) const;
  void ShowKnob();
  const Canvas* FindCanvas() const;
  float PixelsPerUnit() const;
  void Untrack();
  static std::vector<Joystick*>& tracked();

  bool steering_ = false;
  bool isTracked_ = false;
  Vec2 center_{0.0f};
  Vec2 knob_{0.0f};
  float radiusPixels_ = 0;
  Vec2 pointerDirection_{0.0f};
  Vec2 keyboardDirection_{0.0f};
};

}  // namespace ch
