#pragma once
// A colour gradient: colour keys at positions 0..1, blended linearly between them
// and held flat beyond the first and last key.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace game {

struct ColorGradient {
  struct Key {
    float position = 0.0f;
    engine::Color color = engine::Color::white();
  };
  std::vector<Key> keys;  // in rising position

  engine::Color Evaluate(float position) const {
    if (keys.empty()) return engine::Color::white();
    if (position <= keys.front().position) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      if (position <= b.position) {
        const float span = b.position - a.position;
        return span > 0.0f ? engine::Color::Lerp(a.color, b.color, (position - a.position) / span) : b.color;
      }
    }
    return keys.back().color;
  }
};

}  // namespace game
