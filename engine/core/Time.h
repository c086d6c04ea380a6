#pragma once
// The world's clock. The World advances it; gameplay reads it.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>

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
  // Seconds since the application started. Headless it is the sum of the frame
  // times handed to the World, so a run repeats exactly; the window sets a wall
  // clock, so time spent paused and beyond the frame-time clamp counts too.
  float realtimeSinceStartup() const { return static_cast<float>(realtimeAsDouble()); }
  double realtimeAsDouble() const { return _realtimeSource ? _realtimeOffset + _realtimeSource() : _realtime; }
  // From now on realtimeSinceStartup is the time so far plus source(), which counts
  // seconds from this call.
  void SetRealtimeSource(std::function<double()> source) {
    _realtimeOffset = realtimeAsDouble();
    _realtimeSource = std::move(source);
  }
  // A source that reads the steady wall clock from the moment it is made.
  static std::function<double()> WallClock() {
    const auto start = std::chrono::steady_clock::now();
    return [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  }
  uint64_t frameCount() const { return _frameCount; }
  uint64_t fixedStepCount() const { return _fixedStepCount; }
  // The scale gameplay sets. While something holds the game paused (an ad on
  // screen), game time stands still whatever the scale, and the scale is kept.
  float timeScale() const { return _timeScale; }
  void SetTimeScale(float s) { _timeScale = s >= 0.0f && s < INFINITY ? s : 0.0f; }
  void HoldPause() { ++_pauseHolds; }
  void ReleasePause() {
    if (_pauseHolds > 0) --_pauseHolds;
  }
  bool isHeldPaused() const { return _pauseHolds > 0; }
  float effectiveTimeScale() const { return _pauseHolds > 0 ? 0.0f : _timeScale; }
  // The most game time one frame may add to the fixed-step accumulator, so a long
  // frame or a large time scale never runs away into fixed steps.
  static constexpr double kMaxFixedTimePerFrame = 1.0 / 3.0;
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
  double _realtimeOffset = 0.0;
  std::function<double()> _realtimeSource;
  int _pauseHolds = 0;
  double _fixedAccumulator = 0.0;
  uint64_t _frameCount = 0;
  uint64_t _fixedStepCount = 0;
  int32_t _targetFrameRate = -1;
  bool _inFixedStep = false;
};

}  // namespace engine
