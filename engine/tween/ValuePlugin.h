#pragma once
// Any value reached through a getter and a setter, as a tween drives it (Tweens::To,
// Tweens::WorldValueTo and the tweens of one axis of a transform). The manager's pass
// writes float values without the virtual call, so the plugin is seen from here.

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

namespace value_arithmetic {

// The arithmetic a value tween needs, for each value type.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color Lerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Distance(float a, float b) { return std::fabs(b - a); }
inline float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
inline float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
inline float Distance(Color a, Color b) {
  const float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
  return std::sqrt(dr * dr + dg * dg + db * db + da * da);
}

}  // namespace value_arithmetic

template <class T>
class ValuePlugin final : public TweenPlugin {
 public:
  ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T end)
      : _getter(std::move(getter)), _setter(std::move(setter)), _endSetting(end) {}
  void Startup() override {
    _start = _getter();
    _end = relative() ? value_arithmetic::Add(_start, _endSetting) : _endSetting;
  }
  void Apply(float t) override {
    _setter(t == 1.0f ? _end : (t == 0.0f ? _start : value_arithmetic::Lerp(_start, _end, t)));
  }
  float Distance() const override { return value_arithmetic::Distance(_start, _end); }

 private:
  std::function<T()> _getter;
  std::function<void(T)> _setter;
  T _endSetting;
  T _start{};
  T _end{};
};

}  // namespace engine
