#pragma once
// A curve through keys (x, y), straight between them and flat beyond the ends.

#include <vector>

#include "engine/core/Vector2.h"

namespace game {

struct KeyCurve {
  std::vector<engine::Vector2> keys;  // by rising x

  float Evaluate(float x) const {
    if (keys.empty()) return 0.0f;
    if (x <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
      const engine::Vector2 a = keys[i - 1];
      const engine::Vector2 b = keys[i];
      if (x <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
    }
    return keys.back().y;
  }
};

}  // namespace game
