#pragma once
// Vector and rotation maths for game code: GLM types plus the few helpers the game names.
#define GLM_FORCE_XYZW_ONLY
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

namespace ch {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Red, green, blue, alpha, each 0 to 1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  bool operator==(const Color&) const = default;
};

inline constexpr float kPi = 3.14159265358979323846f;
inline float Radians(float degrees) { return degrees * kPi / 180.0f; }
inline float Degrees(float radians) { return radians * 180.0f / kPi; }

// Bit for bit: a value written again unchanged matches, and -0 or NaN never pass for another.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

inline float Magnitude(Vec3 v) { return glm::length(v); }
inline float Magnitude(Vec2 v) { return glm::length(v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(b - a); }

// Moves `from` towards `to` by at most `maxStep`, never past `to`.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  Vec3 d = to - from;
  float len = glm::length(d);
  if (len <= maxStep || len == 0.0f) return to;
  return from + d / len * maxStep;
}

inline Quat Identity() { return Quat(1, 0, 0, 0); }

// Rotation about the world axes, in degrees (applied z, then x, then y).
inline Quat Euler(float xDeg, float yDeg, float zDeg) {
  return glm::angleAxis(Radians(yDeg), Vec3(0, 1, 0)) * glm::angleAxis(Radians(xDeg), Vec3(1, 0, 0)) *
         glm::angleAxis(Radians(zDeg), Vec3(0, 0, 1));
}

// The rotation whose forward (+z) looks along `forward`, keeping `up` upright.
inline Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0)) {
  if (glm::length2(forward) < 1e-12f) return Identity();
  Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  if (glm::length2(r) < 1e-12f) r = glm::cross(Vec3(1, 0, 0), f);
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}

// Normalised linear interpolation of rotations, taking the short way round.
inline Quat Nlerp(Quat a, Quat b, float t) {
  if (glm::dot(a, b) < 0.0f) b = -b;
  Quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  return glm::normalize(q);
}

inline Vec3 Rotate(Quat q, Vec3 v) { return q * v; }

// Matrices for placing parts of a model: a move, and a turn in degrees about an axis.
inline Mat4 Translation(Vec3 offset) { return glm::translate(Mat4(1.0f), offset); }
inline Mat4 RotationAbout(float degrees, Vec3 axis) { return glm::rotate(Mat4(1.0f), Radians(degrees), axis); }

}  // namespace ch
