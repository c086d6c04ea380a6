#pragma once
// A 4x4 matrix as GL takes it (column-major), for the scene's views and projections.

#include <array>

#include "engine/core/Vector3.h"

namespace app {

struct Mat4 {
  std::array<float, 16> m{};  // m[column * 4 + row]

  float& at(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
  float at(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }

  Mat4 operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column) {
        float sum = 0.0f;
        for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, column);
        r.at(row, column) = sum;
      }
    return r;
  }

  // The rows map a world point onto the axes through `origin`, scaled by `scale` each.
  static Mat4 Frame(engine::Vector3 origin, engine::Vector3 x, engine::Vector3 y, engine::Vector3 z) {
    Mat4 r;
    const engine::Vector3 rows[] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
      r.at(i, 0) = rows[i].x;
      r.at(i, 1) = rows[i].y;
      r.at(i, 2) = rows[i].z;
      r.at(i, 3) = -engine::Vector3::Dot(rows[i], origin);
    }
    r.at(3, 3) = 1.0f;
    return r;
  }
};

}  // namespace app
