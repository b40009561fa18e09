// Paints the browser game's app icon from the game's own art: the crew body in the killer's red
// on the game's night-blue, full bleed (the launcher may mask it to any shape; the figure stays
// inside the middle, the part every mask keeps).
//   crewhunt_icon FILE.png SIZE
#include <stb/stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/MeshLibrary.h"
#include "content/SoftwareRasterizer.h"

namespace ch {
namespace {

constexpr Color kTop{0.20f, 0.25f, 0.42f, 1};
constexpr Color kBottom{0.08f, 0.09f, 0.16f, 1};
constexpr Color kSuit{0.86f, 0.16f, 0.18f, 1};
constexpr Color kVisor{0.62f, 0.86f, 0.96f, 1};
constexpr float kFigureShare = 0.62f;  // of the icon's side; masks keep the middle 80 %

Color Mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1}; }

PixelCanvas Background(int size) {
  PixelCanvas canvas(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) canvas.Set(x, y, Mix(kTop, kBottom, float(y) / float(size - 1)));
  return canvas;
}

// The body and its backpack, turned a little to show the visor, framed in the icon's middle.
PixelCanvas Figure(int size) {
  const Mesh* body = MeshLibrary::Find("bean_body");
  const Mesh* backpack = MeshLibrary::Find("backpack");
  Mat4 pose = glm::rotate(Mat4(1.0f), Radians(-10), Vec3(1, 0, 0)) * glm::rotate(Mat4(1.0f), Radians(180 + 28), Vec3(0, 1, 0));
  Vec2 lo(INFINITY), hi(-INFINITY);
  for (const Mesh* mesh : {body, backpack})
    for (const MeshVertex& v : mesh->vertices) {
      Vec3 p = Vec3(pose * Vec4(v.position, 1.0f));
      lo = glm::min(lo, Vec2(p));
      hi = glm::max(hi, Vec2(p));
    }
  Vec2 center = (lo + hi) * 0.5f;
  float half = std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f / kFigureShare;
  SoftwareRasterizer raster(size, size, 3);
  raster.Frame(center - Vec2(half), center + Vec2(half));
  const RasterMaterial suit{kSuit, nullptr}, visor{kVisor, nullptr};
  const RasterMaterial bodyMaterials[] = {suit, visor};
  raster.Draw(*body, pose, bodyMaterials);
  raster.Draw(*backpack, pose, std::span<const RasterMaterial>(&suit, 1));
  return raster.Resolve();
}

}  // namespace
}  // namespace ch

int main(int argc, char** argv) {
  int size = argc == 3 ? std::atoi(argv[2]) : 0;
  if (size < 16 || size > 2048) {
    std::fprintf(stderr, "usage: crewhunt_icon FILE.png SIZE (16 to 2048)\n");
    return 2;
  }
  ch::MeshLibrary::Build();
  ch::PixelCanvas icon = ch::Background(size);
  icon.Over(ch::Figure(size));
  if (!stbi_write_png(argv[1], size, size, 4, icon.rgba().data(), size * 4)) {
    std::fprintf(stderr, "crewhunt_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
