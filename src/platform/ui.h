#pragma once
// The UI toolkit as game code sees it: canvases, rectangular layout, labels, images, buttons,
// sliders and toggles, and how the pointer reaches them. Screen size and safe area are in
// rendering.h; immediate-mode labels are in gui.h.
//
// Layout. A UI element lies in its parent's rectangle. Its anchors are fractions of that
// rectangle (0 = left/bottom, 1 = right/top); offsetMin and offsetMax are the element's lower-left
// and upper-right corners relative to the lower-left and upper-right anchor points, in canvas
// units. The pivot is a fraction of the element's own rectangle; the anchored position is where
// the pivot sits relative to the anchor reference point (the point at the pivot's fractions
// between the two anchor points):
//     anchoredPosition = offsetMin + sizeDelta * pivot,   sizeDelta = offsetMax - offsetMin
//     size             = parentSize * (anchorMax - anchorMin) + sizeDelta
// The layout drives the object's Transform: its local x, y is the pivot's place relative to the
// parent's pivot,
//     localPosition.xy = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot)
//                        + anchoredPosition
// with parentRect the parent's rect() (origin at the parent's pivot); a scene's "position" x, y of
// such an object is replaced at its first layout (give "anchoredPosition" instead). So a tween of
// the local position and a change of the anchored position move the element alike: a move of the
// Transform shifts the anchored position and both offsets by the same amount. Every accessor here
// sees such a move at once; the UI system folds it into the offset fields at the start of each
// frame and before drawing, and writes the local x, y after parent rectangles change (screen size,
// stretched parents). Write offsetMin/offsetMax directly only where no tween moves the same element
// in that frame; the setters are always safe. The local z, rotation and scale stay the scene's;
// scales of the elements multiply into their canvas rectangles, rotations do not turn them. An
// object without a RectTransform inside a canvas takes its parent's rectangle, moved by its local
// x, y. A canvas's own rectangle is the screen (or its world size); a RectTransform on the canvas
// object itself is not used.
//
// Pointer. The UiEvents system hands the frame's pointer to the topmost raycast target under it: an
// active object with an enabled Graphic whose raycastTarget is set, or an enabled widget (Button,
// Slider, Toggle). Screen-space canvases
// lie over world-space ones; among screen-space canvases a higher sortingOrder is on top, then the
// later made; inside a canvas later siblings and children lie over earlier ones. World-space
// canvases are reached through their event camera, nearest first. The target's nearest widget
// (itself or an ancestor) receives the press; a target without a widget, or with one that is not
// interactable, takes the press and nothing happens, so a popup's background shields the buttons
// behind it.
// A press and a release on the same interactable widget click it (a tap inside one frame too):
// a button runs its handlers, a toggle flips. A slider follows the pointer from the press until
// the release.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rendering.h"
#include "platform/scene.h"

namespace ch {

class Canvas;
class CanvasScaler;
class Graphic;
class Selectable;
struct PointerState;

// Rectangular layout of a UI element inside its parent's rectangle (canvas units; see the top of
// this file). Scene fields, all optional: "anchorMin", "anchorMax", "pivot" ([x, y] fractions),
// "offsetMin", "offsetMax", and "sizeDelta", "anchoredPosition" (applied after the offsets).
class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 offsetMin{-50, -50};
  Vec2 offsetMax{50, 50};

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  Vec2 sizeDelta() const { return offsetMax - offsetMin; }
  // Keeps the anchored position.
  void SetSizeDelta(Vec2 size);
  // The element's rectangle in its own space (origin at the pivot), from the parent's rectangle.
  Rect rect() const;
  // The rectangle in canvas units relative to the root canvas's lower left corner.
  Rect canvasRect() const;
  // An element made or gone changes the layout's walk of its canvas.
  RectTransform() { Transform::NoteHierarchyChange(); }
  ~RectTransform() override { Transform::NoteHierarchyChange(); }
  void ReadFields(FieldReader& fields) override;

  // Used by the UI system. The rectangle and the local x, y of this element inside a parent
  // rectangle given in the parent's own space.
  Rect RectIn(const Rect& parentRect) const;
  Vec2 LocalPositionIn(const Rect& parentRect) const;
  // Folds a move of the Transform into the offsets and writes the local x, y for that parent;
  // returns RectIn(parentRect). Inline: the layout asks it of every element each frame, and most
  // elements stand still.
  Rect Sync(const Rect& parentRect) { return StillLaid(parentRect) ? laidRect_ : Relayout(parentRect); }
  // The components on this object that the pointer and the layout look for, or nullptr.
  Graphic* graphic() const;
  Selectable* selectable() const;
  Canvas* canvas() const;

 private:
  Vec2 PendingMove() const;
  Rect ParentRect() const;
  void SetOffsets(Vec2 anchored, Vec2 size);
  void FoldMove();
  void WriteLocalPosition(const Rect& parentRect);
  // Writes x and y of the local position, keeping z, and notes what was written.
  void PlaceAt(Vec2 p);

  // What the layout last worked out from: the parent's rectangle, the element's own fields and
  // the move left after folding; and what it got. The layout runs every frame over elements that
  // mostly stand still, and the same inputs give the same results.
  struct Laid {
    Rect parentRect;
    Vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax, pendingMove;
    bool operator==(const Laid&) const;
  };
  Laid Inputs(const Rect& parentRect) const;
  bool FoldsToNothing() const;
  // With the Transform where the last layout left it and the same inputs, the layout would fold
  // nothing, work out nothing and write nothing.
  bool StillLaid(const Rect& parentRect) const {
    return steady_ && SameBits(Vec2(transform().localPosition()), written_) &&
           SameBits(parentRect, laidFrom_.parentRect) && SameBits(anchorMin, laidFrom_.anchorMin) &&
           SameBits(anchorMax, laidFrom_.anchorMax) && SameBits(pivot, laidFrom_.pivot) &&
           SameBits(offsetMin, laidFrom_.offsetMin) && SameBits(offsetMax, laidFrom_.offsetMax);
  }
  Rect Relayout(const Rect& parentRect);

  bool synced_ = false;
  Vec2 written_{0.0f};  // the local x, y the layout last wrote
  bool laid_ = false;
  Laid laidFrom_{};
  Vec2 laidPosition_{0.0f};
  Rect laidRect_{};
  bool steady_ = false;  // the last layout left nothing that folding a zero move would change
  KeptComponent<Graphic> graphic_;
  KeptComponent<Selectable> selectable_;
  KeptComponent<Canvas> canvas_;
};

// The root of a UI tree: screen-space (drawn over the world, sized to the screen through its
// scaler) or world-space (placed by its transform; the world size is centred on the object, in
// its local x/y plane). A canvas inside another canvas only groups its elements: it is laid out,
// sorted and scaled as part of the outer one.
// Scene fields, all optional: "renderMode" (0 screen space, 1 world space), "sortingOrder",
// "worldCamera" (an object with a Camera), "worldSize" ([w, h] canvas units), "worldScale".
class Canvas final : public Component {
 public:
  enum class Mode { ScreenSpace, WorldSpace };
  Mode renderMode = Mode::ScreenSpace;
  int sortingOrder = 0;
  Ref<Camera> worldCamera;        // the event camera; none: the main camera
  Vec2 worldSize{100, 100};       // world-space canvases: size in canvas units
  float worldScale = 0.01f;       // world units per canvas unit

  // Screen pixels per canvas unit (from the root canvas's CanvasScaler; 1 without one and for
  // world-space canvases).
  float scaleFactor() const;
  Vec2 size() const;  // the root canvas's rectangle in canvas units
  // The outermost canvas this one lies in (itself when it is not nested).
  // Inline: the layout and the pointer ask it of every canvas several times a frame.
  const Canvas* rootCanvas() const { return rootSeen_ == Transform::hierarchyVersion() ? root_ : FindRoot(); }
  bool isRootCanvas() const { return rootCanvas() == this; }
  // The camera that sees a world-space canvas: the event camera, else the main camera.
  Camera* eventCamera() const;
  // Made-earlier canvases sort below later ones of the same sortingOrder.
  long creationOrder() const { return creationOrder_; }
  // The shown root canvases, topmost first: screen-space ones by falling sortingOrder, the later
  // made first among equals, then the world-space ones. One buffer, rebuilt at each call.
  static const std::vector<const Canvas*>& ShownTopmostFirst();

  Canvas();
  ~Canvas() override;
  void OnEnable() override;
  void OnDisable() override;
  void ReadFields(FieldReader& fields) override;

 private:
  // The CanvasScaler on this object, or nullptr: every layout asks it several times a frame.
  const CanvasScaler* scaler() const;
  const Canvas* FindRoot() const;

  friend class RectLayout;
  // The layout's walk of the elements below a root canvas, kept while the hierarchy stays the
  // same (RectTransforms made or gone count as changes): the layout runs every frame over trees
  // that rarely change shape.
  struct LaidElement {
    RectTransform* rect;
    int parent;  // the index of the element whose rectangle it lies in; -1: the canvas's
    Rect laid;   // its rectangle from the latest layout
  };

  long creationOrder_;
  mutable std::vector<LaidElement> elements_;
  mutable std::uint64_t elementsSeen_ = 0;  // the hierarchy version elements_ was walked in
  mutable const Canvas* root_ = nullptr;
  mutable std::uint64_t rootSeen_ = 0;  // the hierarchy version root_ was found in
  KeptComponent<const CanvasScaler> scaler_;
};

// Scales a screen-space canvas from its reference resolution: the scale factor blends the width
// ratio and the height ratio of the screen to the reference in log space, by matchWidthOrHeight;
// or, with matchShorterSide, it is the screen's shorter side over the reference's shorter side,
// so an element has the same size in pixels in portrait and landscape.
// Scene fields, optional: "referenceResolution" ([w, h], above 0), "matchWidthOrHeight" (0 to 1),
// "matchShorterSide".
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.0f;  // 0 = by width, 1 = by height
  bool matchShorterSide = false;
  float ScaleFactor(int screenWidth, int screenHeight) const;
  void ReadFields(FieldReader& fields) override;
};

// Something drawn in a canvas. Fields, optional: "color" ([r, g, b(, a)]), "raycastTarget".
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;  // takes the pointer (see the top of this file)
  void ReadFields(FieldReader& fields) override;
};

// A label. Fields, optional: "text" (UTF-8), or "key" (a key of the string tables, see
// strings.h) for text the player reads; "fontSize", "alignment" (0 left, 1 centre, 2 right), and
// those of Graphic.
class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  std::string text;  // UTF-8
  std::string key;   // the string-table key the text came from, if any
  int fontSize = 40;
  Align alignment = Align::Center;
  void ReadFields(FieldReader& fields) override;
};

// A sprite, drawn in part when filled. Fields, optional: "sprite" (a sprite name), "fillAmount"
// (0 to 1), "fillMethod" (0 none, 1 horizontal, 2 vertical, 3 radial), and those of Graphic.
// The fill grows from the left, the bottom, or clockwise from the top.
class Image : public Graphic {
 public:
  enum class Fill { None, Horizontal, Vertical, Radial };
  Sprite* sprite = nullptr;
  float fillAmount = 1.0f;  // drawn clamped to 0..1
  Fill fillMethod = Fill::None;
  void ReadFields(FieldReader& fields) override;
};

// A handler named in a scene file, run when a button is clicked or a toggle changes:
//   {"target": "object path", "component": "TypeName", "method": "Name"}
// with "int": N to call a handler that takes an int, and for toggles "invert": true to pass the
// opposite of the new state. The target object and component are resolved when the scene is read;
// the method is called through Component::Call, so the target registers it with RegisterInvoke
// or RegisterHandler, in its constructor or Awake. A missing object or component stops the load
// with the file, object and field named; a method that is not registered is reported once, with
// the scene, object and field, when the widget starts or the handler first runs.
class UiBinding {
 public:
  Ref<Component> target;
  std::string method;
  bool hasInt = false;
  int intArgument = 0;
  bool invert = false;

  void ReadFields(FieldReader& fields);
  // Whether the target registers the method: the int handler when "int" is given, else for a
  // toggle (`passesState`) the bool handler, else the parameterless one.
  bool Registered(bool passesState) const;
  // Calls it; false when it is not registered. A target that is gone is skipped.
  bool Run(bool passesState, bool state = false) const;
  // "RatingPopup.OnClickStar(int) on 'Rate/Popup'", for messages.
  std::string Describe(bool passesState) const;
  // "Canvas/Panel/Button": the object's names from the top of its scene.
  static std::string ObjectPath(const GameObject& object);

 private:
  std::string componentType_;
};

// What the pointer interacts with. Field, optional: "interactable".
class Selectable : public Component {
 public:
  bool interactable = true;
  void ReadFields(FieldReader& fields) override;

  // Called by the UI system with the pointer in the widget's canvas units.
  virtual void OnPointerPress(Vec2 /*canvasPoint*/) {}
  virtual void OnPointerDrag(Vec2 /*canvasPoint*/) {}
  virtual void OnPointerClick() {}

 protected:
  // Reports and drops the handlers whose awake target does not register their method.
  void CheckBindings(std::vector<UiBinding>& bindings, std::string_view field, bool passesState) const;
  // Runs the handlers in order; one whose method is missing is reported and dropped.
  void RunBindings(std::vector<UiBinding>& bindings, std::string_view field, bool passesState, bool state);

 private:
  void ReportMissing(const UiBinding& binding, std::string_view field, std::size_t index,
                     bool passesState) const;
};

// Click handlers: the scene's "onClick" bindings, then the listeners added in code. A click
// runs the handlers present when it starts; changes to them during the click apply afterwards.
// Fields, optional: "onClick" (an array of bindings), "gamepadDefault" (a game controller's A
// clicks it while the pointer could reach it: the screen's focused button) and those of
// Selectable.
class Button : public Selectable {
 public:
  std::vector<UiBinding> onClick;
  bool gamepadDefault = false;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners();
  std::size_t listenerCount() const { return listeners_.size(); }
  // Runs the handlers now, interactable or not (the pointer clicks only interactable buttons).
  void Click();
  void Start() override;
  void ReadFields(FieldReader& fields) override;
  void OnPointerClick() override { Click(); }

 private:
  std::vector<std::function<void()>> listeners_;
  bool clicking_ = false;
  bool clearedDuringClick_ = false;
};

// A value from minValue to maxValue; dragging sets it from the pointer's place between the left
// and right edges of the slider's rectangle. The optional fill's anchors span from the left to the
// value; the optional handle's anchors sit at the value.
// Fields, optional: "minValue", "maxValue", "value", "fillRect", "handleRect" (objects with a
// RectTransform), and those of Selectable.
class Slider : public Selectable {
 public:
  float minValue = 0, maxValue = 1;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float value() const { return value_; }
  // Clamped to the range; the listeners hear of a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
  void ReadFields(FieldReader& fields) override;
  void OnPointerPress(Vec2 canvasPoint) override { OnPointerDrag(canvasPoint); }
  void OnPointerDrag(Vec2 canvasPoint) override;

 private:
  float Clamped(float v) const;
  void UpdateVisuals();
  float value_ = 0;
  std::vector<std::function<void(float)>> listeners_;
};

// On or off; a click flips it. The optional graphic (a checkmark) is enabled exactly when on.
// Fields, optional: "isOn", "graphic" (an object with a Graphic), "onValueChanged" (an array of
// bindings, called with the new state), and those of Selectable.
class Toggle : public Selectable {
 public:
  std::vector<UiBinding> onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  // Sets the state and, when it changed, runs the scene handlers and then the listeners.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void AddListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
  void Start() override;
  void ReadFields(FieldReader& fields) override;
  void OnPointerClick() override { SetIsOn(!isOn_); }

 private:
  void UpdateGraphic();
  bool isOn_ = false;
  std::vector<std::function<void(bool)>> listeners_;
};

// Where a UI element sits in its root canvas, by the layout rules at the top of this file: the
// canvas point of its pivot, the scale that it and its ancestors apply, and its rectangle in its
// own space (origin at the pivot, unscaled).
struct UiPlace {
  Vec2 pivot{0.0f};
  Vec2 scale{1.0f};
  Rect local;
  // The rectangle in canvas units from the canvas's lower left corner.
  Rect canvasRect() const;
  // A root canvas's own place: its whole rectangle.
  static UiPlace OfRoot(const Canvas& root);
  // The place of `child` inside this one (its parent's); `rect` is the child's RectTransform or
  // null.
  UiPlace Child(const GameObject& child, const RectTransform* rect) const;
  UiPlace Child(const GameObject& child) const;
};

// Where UI elements are on the screen (for the bot, tests and input controls).
class UiLayout {
 public:
  // The element's rectangle in screen pixels, origin at the lower left. For a world-space canvas,
  // the bounds of its corners as its event camera sees them; empty without a canvas or camera.
  static Rect ScreenRect(const RectTransform& element);
  static Vec2 ScreenCenter(const RectTransform& element);
};

// The UI's place in the frame loop; the app adds one after the InputSystem. At the start of each
// frame it hands each of the frame's pointers to the widgets (see the top of this file); before
// drawing it lays the canvases out, so what is drawn includes this frame's tweens. That layout
// serves the next frame's pointers too: the start of a frame lays out again only after a scene
// came in or the screen changed size.
class UiEvents : public FrameSystem {
 public:
  UiEvents();
  void BeginFrame() override;
  void Draw() override;
  void SceneBuilt() override;
  void SceneLeaving() override;

  // Whether the frame's pointer is over an interactable widget: where it went down, in the frame
  // it went down, else where it is. Controls under the UI (the joystick) ask before they start.
  static bool PointerOverUi();
  // The interactable widget that a press at this screen point would reach, or nullptr.
  static Selectable* InteractableAt(Vec2 screenPoint);
  // The shown default button a game controller's A clicks now (see Button), or nullptr.
  static Button* FocusedButton();
  // Whether this frame's A went to a focused button (so nothing else answers it).
  static bool AnsweredGamepad();

 private:
  struct Press {
    int pointer;
    Ref<Selectable> widget;
  };
  void Follow(const PointerState& pointer);
  Ref<Selectable>& PressedBy(int pointer);
  static void PressAt(Ref<Selectable>& pressed, Vec2 screenPoint);
  static void DragTo(const Ref<Selectable>& pressed, Vec2 screenPoint);
  static void ReleaseAt(Ref<Selectable>& pressed, Vec2 screenPoint);
  void AnswerGamepad();
  void SyncCanvases();
  bool LayoutStale() const;
  std::vector<Press> presses_;  // one per pointer that is down, each with the widget it pressed
  bool layoutStale_ = true;
  int laidOutWidth_ = 0;
  int laidOutHeight_ = 0;
};

}  // namespace ch
