#pragma once
// The world's clock. The World advances it; gameplay reads it.

#include <cstdint>

namespace engine {

// Frame times are floats summed in double: a time that falls short of a moment by
// less than this has reached it. Routine waits and tweens share it, so a wait and
// a tween of the same length end in the same frame at any frame time.
inline constexpr double kTimeTolerance = 1e-6;

class Time {
 public:
  // Game time of this frame (or of the fixed step while fixed updates run), scaled.
  float deltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
  float unscaledDeltaTime() const { return _unscaledDeltaTime; }
  float fixedDeltaTime() const { return _fixedDeltaTime; }
  void SetFixedDeltaTime(float dt) { _fixedDeltaTime = dt > 0.0f ? dt : _fixedDeltaTime; }
  float time() const { return static_cast<float>(_time); }
  double timeAsDouble() const { return _time; }
  float realtimeSinceStartup() const { return static_cast<float>(_realtime); }
  uint64_t frameCount() const { return _frameCount; }
  uint64_t fixedStepCount() const { return _fixedStepCount; }
  float timeScale() const { return _timeScale; }
  void SetTimeScale(float s) { _timeScale = s < 0.0f ? 0.0f : s; }
  int32_t targetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int32_t fps) { _targetFrameRate = fps; }
  bool inFixedStep() const { return _inFixedStep; }

 private:
  friend class World;
  float _deltaTime = 0.0f;
  float _unscaledDeltaTime = 0.0f;
  float _fixedDeltaTime = 0.02f;
  float _timeScale = 1.0f;
  double _time = 0.0;
  double _realtime = 0.0;
  double _fixedAccumulator = 0.0;
  uint64_t _frameCount = 0;
  uint64_t _fixedStepCount = 0;
  int32_t _targetFrameRate = -1;
  bool _inFixedStep = false;
};

}  // namespace engine
