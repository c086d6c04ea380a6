#pragma once
// A critically damped spring towards a goal: reaches it in about smoothTime
// without overshooting, carrying its velocity between calls.

#include <algorithm>
#include <cmath>

namespace game {

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never past the goal.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
  }
  return result;
}

}  // namespace game
