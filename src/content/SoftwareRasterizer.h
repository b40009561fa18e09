#pragma once
// Draws meshes on the CPU into an RGBA picture, for item icons made at start without a GPU.
// The view is orthographic and looks along +z; the picture is supersampled and filtered down.
#include <span>
#include <vector>

#include "content/PixelCanvas.h"
#include "platform/rendering.h"

namespace ch {

// What one submesh is drawn with: a colour, and optionally a picture painted over it (a skin).
struct RasterMaterial {
  Color color = Color::White();
  const Texture* texture = nullptr;
};

class SoftwareRasterizer {
 public:
  SoftwareRasterizer(int width, int height, int supersample = 2);

  // Frames the region [min, max] of the view space (x right, y up) in the picture.
  void Frame(Vec2 min, Vec2 max);
  // Draws each submesh that has a material, in view space through `model`.
  void Draw(const Mesh& mesh, const Mat4& model, std::span<const RasterMaterial> materials);
  // The picture at its final size, transparent where nothing was drawn.
  PixelCanvas Resolve() const;

 private:
  struct Corner {
    Vec3 screen;
    Vec3 normal;
    Vec2 uv;
    Vec3 color;
    float tint;
  };
  void Triangle(const Corner& a, const Corner& b, const Corner& c, const RasterMaterial& material);
  void Shade(int x, int y, float depth, Vec3 normal, Vec2 uv, Vec3 color, float tint, const RasterMaterial& m);
  static Vec4 Sample(const Texture& texture, Vec2 uv);

  int width_, height_, supersample_;
  int w_, h_;  // the supersampled size
  Vec2 frameMin_{-1.0f}, frameMax_{1.0f};
  std::vector<float> depth_;
  std::vector<Vec4> color_;
};

}  // namespace ch
