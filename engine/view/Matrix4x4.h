#pragma once
// A 4x4 float matrix for material properties (a texture transform, a liquid's
// frame): rows and columns as written on paper, points as column vectors.

#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Matrix4x4 {
  std::array<float, 16> m{};  // row-major: m[row * 4 + column]

  static Matrix4x4 identity();
  static Matrix4x4 zero() { return {}; }
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Scale(Vector3 s);
  static Matrix4x4 Rotate(Quaternion q);
  // Scales, then rotates, then translates.
  static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s);

  float& operator()(int row, int column) { return m[static_cast<size_t>(row * 4 + column)]; }
  float operator()(int row, int column) const { return m[static_cast<size_t>(row * 4 + column)]; }
  Matrix4x4 operator*(const Matrix4x4& o) const;
  bool operator==(const Matrix4x4&) const = default;

  // With perspective division, as a projection needs.
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine part only: faster, and all a TRS matrix needs.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
};

}  // namespace engine
