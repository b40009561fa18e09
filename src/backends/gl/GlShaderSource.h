#pragma once
// The renderer's shaders (bodies without a version line; see GlProgram).

namespace ch {

class GlShaderSource {
 public:
  // Instanced meshes: soft half-Lambert light and a faint rim, vertex colours tinted by the
  // instance colour where the vertex says so, floor tile lines for surface 1.
  static const char* WorldVertex();
  static const char* WorldFragment();
  // The defines that pick a variant of the world shader.
  static const char* WorldVariant(bool textured, bool floorGrid);
  // Screen and world-space UI: textured, vertex-coloured, premultiplied alpha.
  static const char* UiVertex();
  static const char* UiFragment();
};

}  // namespace ch
