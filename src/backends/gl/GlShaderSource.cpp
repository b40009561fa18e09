#include "backends/gl/GlShaderSource.h"

namespace ch {

// Lit per vertex: the light is soft and the meshes are fine enough, and a software rasteriser
// (phones' browsers, Mesa under Xvfb) spends most of a frame in the fragment shader.
const char* GlShaderSource::WorldVertex() {
  return R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uLight;
uniform vec3 uCamera;
uniform vec3 uShading;
out vec2 vUv;
out vec4 vColor;
out float vShade;
out float vRim;
out vec2 vFloor;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 c0 = model[0].xyz, c1 = model[1].xyz, c2 = model[2].xyz;
  // The inverse transpose of a rotation times a scale, column by column.
  vec3 n = normalize(c0 * (aNormal.x / dot(c0, c0)) + c1 * (aNormal.y / dot(c1, c1)) + c2 * (aNormal.z / dot(c2, c2)));
  float h = dot(n, uLight) * 0.5 + 0.5;
  float facing = clamp(dot(n, normalize(uCamera - world.xyz)), 0.0, 1.0);
  float rim = (1.0 - facing) * (1.0 - facing) * (1.0 - facing) * uShading.z;
  vec3 albedo = mix(aColor.rgb, aColor.rgb * iColor.rgb, aColor.a);
  vShade = uShading.x + uShading.y * h * h;
  vColor = vec4(albedo * vShade, iColor.a);
  vRim = rim;
  // Tile lines belong on the floor's upper faces only.
  vFloor = n.y > 0.5 ? world.xz : vec2(0.5);
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";
}

// Three variants by the defines in front (see WorldVariant): a software rasteriser runs both
// sides of a branch, so each batch gets a shader with only the work it needs.
const char* GlShaderSource::WorldFragment() {
  return R"(
in vec2 vUv;
in vec4 vColor;
in float vShade;
in float vRim;
in vec2 vFloor;
uniform sampler2D uTexture;
uniform bool uDecal;
layout(location = 0) out vec4 oColor;
void main() {
  vec3 color = vColor.rgb;
  float alpha = vColor.a;
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv);
  vec3 picture = texel.rgb / max(texel.a, 0.004);
  if (uDecal) {
    // A skin: its picture painted over the body's colour.
    color = mix(color, picture * vShade, texel.a);
  } else {
    color *= picture;
    alpha *= texel.a;
  }
#endif
#ifdef FLOOR_GRID
  vec2 d = abs(fract(vFloor + 0.5) - 0.5) / max(fwidth(vFloor), vec2(1e-4));
  color *= 1.0 - 0.14 * clamp(1.75 - min(d.x, d.y), 0.0, 1.0);
#endif
  color = min(color + vec3(vRim), vec3(1.0));
  oColor = vec4(color * alpha, alpha);
}
)";
}

const char* GlShaderSource::WorldVariant(bool textured, bool floorGrid) {
  if (textured) return "#define TEXTURED\n";
  return floorGrid ? "#define FLOOR_GRID\n" : "";
}

const char* GlShaderSource::UiVertex() {
  return R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
}

const char* GlShaderSource::UiFragment() {
  return R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 oColor;
void main() {
  oColor = texture(uTexture, vUv) * vColor;
}
)";
}

}  // namespace ch
