#pragma once
// What game code sees of drawing: named textures, sprites and atlases, materials with the
// "_Color" and "_MainTex" properties, renderers holding materials, the camera and the screen.
// Meshes and the game's one light are in rendering/: the procedural content makes them, the
// drawing backends draw them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/rendering/Mesh.h"
#include "platform/rendering/Shading.h"
#include "platform/scene.h"

namespace ch {

class Texture : public Asset {
 public:
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // filled by procedural content; empty headless
  static std::unique_ptr<Texture> Create(std::string name);
};

class Sprite : public Asset {
 public:
  Texture* texture = nullptr;
  Vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1 within the texture
  Vec2 pixelSize{0.0f};  // its size in the texture
  // A sprite that stretches by nine-slicing keeps its corners: border widths in its own pixels
  // (left, bottom, right, top); all 0 for a plain sprite.
  Vec4 border{0.0f};
  bool sliced() const { return border != Vec4(0.0f); }
  static std::unique_ptr<Sprite> Create(std::string name);
};

// Sprites looked up by name; an atlas is filled by the content module at start.
class SpriteAtlas : public Asset {
 public:
  Sprite* GetSprite(const std::string& spriteName) const;
  void Add(const std::string& spriteName, Sprite* sprite) { sprites_[spriteName] = sprite; }
  std::size_t spriteCount() const { return sprites_.size(); }
  static std::unique_ptr<SpriteAtlas> Create(std::string name);

 private:
  std::map<std::string, Sprite*> sprites_;
};

class Material : public Asset {
 public:
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kMainTex = "_MainTex";

  // How things drawn with this material are shaded beyond their colours, unless their mesh
  // has a surface of its own; copies keep it.
  MeshSurface surface = MeshSurface::Plain;

  void SetColor(const std::string& property, Color c) { colors_[property] = c; }
  Color GetColor(const std::string& property) const;
  void SetTexture(const std::string& property, Texture* t) { textures_[property] = t; }
  Texture* GetTexture(const std::string& property) const;
  // A new material with the same properties; the caller owns it (see Renderer::Own).
  std::unique_ptr<Material> Copy() const;
  static std::unique_ptr<Material> Create(std::string name);

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, Texture*> textures_;
};

// Draws a named mesh with its materials where its object's transforms put it, their
// motionOffset included. Scene fields: "mesh" (name), "materials" (names).
class Renderer : public Component {
 public:
  std::string mesh;
  const std::vector<Material*>& sharedMaterials() const { return materials_; }
  Material* sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  // Installs materials; copies made by Own that are no longer used are freed.
  void SetSharedMaterials(std::vector<Material*> materials);
  void SetSharedMaterial(Material* material) { SetSharedMaterials({material}); }
  // Keeps a copy alive for as long as this renderer uses it.
  Material* Own(std::unique_ptr<Material> copy);
  std::size_t ownedCopies() const { return owned_.size(); }
  void ReadFields(FieldReader& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  // The renderers of active objects that are enabled, so drawing never searches the scene.
  static const std::vector<Renderer*>& enabledRenderers();

 private:
  std::vector<Material*> materials_;
  std::vector<std::unique_ptr<Material>> owned_;
};

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0, 0, 1};
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

// Pixels kept clear at each edge of the screen (notches, rounded corners, system bars).
struct SafeInsets {
  float top = 0, right = 0, bottom = 0, left = 0;
  bool operator==(const SafeInsets&) const = default;
};

// The screen in pixels, origin at the lower left; the safe area avoids notches and bars.
class Screen {
 public:
  static int width();
  static int height();
  static Rect safeArea();
  static void Set(int width, int height, Rect safeArea);
  // The screen's size with the safe area left by the insets last given to SetSafeInsets. Every
  // window (desktop, browser) sets its size this way.
  static void Set(int width, int height);
  // The device's insets (or the --safe-area ones); the safe area follows at once.
  static void SetSafeInsets(SafeInsets insets);
  static SafeInsets safeInsets();
};

// A perspective camera looking along its object's +z. The main camera is the first enabled
// camera on an object tagged "MainCamera".
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 300.0f;
  Color background{0.1f, 0.12f, 0.16f, 1};

  static Camera* main();
  Mat4 view() const;
  Mat4 projection() const;
  // A ray from the camera through a screen point (pixels, origin lower left).
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  // Screen pixels (x, y) and the depth along the view (z); z <= 0 is behind the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  void ReadFields(FieldReader& fields) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ch
