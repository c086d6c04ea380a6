/*
 * Simulates one object's particles. Play starts a cycle with its burst, and each Update replaces
 * bad settings, moves and removes the live particles, then spends the frame's time on emission.
 * New particles pass through Emit, which holds them to maxParticles.
 */
#include "engine/view/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

void ParticleEffect::Awake() {
  _random.Seed(sceneObject().instanceId());
  if (playOnAwake) Play();
}

void ParticleEffect::Play() {
  _playing = true;
  _time = 0.0f;
  _owed = 0.0f;
  Emit(burstCount);
}

void ParticleEffect::Stop(ParticleStopBehavior behavior) {
  _playing = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

Vector3 ParticleEffect::RandomDirection() {
  // Upward hemisphere, so puffs rise out of whatever they sit on.
  const float yaw = _random.Range(0.0f, 2.0f * 3.14159265f);
  const float up = _random.Range(0.2f, 1.0f);
  // Makes the direction unit length, so startSpeed is the real speed: an up of 0.6 gives a side of
  // 0.8.
  const float side = std::sqrt(1.0f - up * up);
  return {side * std::cos(yaw), up, side * std::sin(yaw)};
}

void ParticleEffect::Emit(int32_t count) {
  if (count <= 0) return;
  // Clamped at 0 in case maxParticles was lowered below the live count. Particles that do not fit
  // are dropped, not owed.
  const int32_t room = std::max(0, maxParticles - particleCount());
  count = std::min(count, room);
  const Vector3 origin = transform().position();
  for (int32_t i = 0; i < count; ++i) {
    Particle p;
    p.position = origin;
    p.velocity = RandomDirection() * startSpeed;
    p.lifetime = startLifetime;
    p.size = startSize;
    _particles.push_back(p);
  }
}

void ParticleEffect::EmitOverCycle(float from, float to) {
  // The fraction carries over between frames: at 10 per second, a 0.25 s step earns 2.5, so 2 come
  // out and 0.5 waits.
  _owed += (to - from) * emissionRate;
  const float whole = std::floor(_owed);
  _owed -= whole;
  Emit(static_cast<int32_t>(whole));
}

void ParticleEffect::Update() {
  // The negated comparisons also catch NaN. The bad values are overwritten below, and the warning
  // is logged only once per effect.
  if (!(duration >= 0.0f) || !(emissionRate >= 0.0f) || !std::isfinite(emissionRate) || !(startLifetime >= 0.0f)) {
    if (!_warnedBadSettings)
      world().log().LogWarning("ParticleEffect '" + sceneObject().name +
                               "': duration, emissionRate and startLifetime must be numbers >= 0; "
                               "using 1 s, 0 per second and 1 s");
    _warnedBadSettings = true;
    if (!(duration >= 0.0f) || !std::isfinite(duration)) duration = 1.0f;
    if (!(emissionRate >= 0.0f) || !std::isfinite(emissionRate)) emissionRate = 0.0f;
    if (!(startLifetime >= 0.0f) || !std::isfinite(startLifetime)) startLifetime = 1.0f;
  }
  const float dt = world().time().deltaTime();

  // Age first, so a particle born this frame is drawn at its birth.
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (_playing) {
    float left = dt;
    while (left > 0.0f) {
      if (!looping && _time >= duration) break;
      // A step stops at the cycle's end, so a long frame still fires each burst: with duration 1,
      // _time 0.9 and dt 0.3, it emits for 0.1, bursts, then emits for 0.2.
      const float step = duration > 0.0f ? std::min(left, duration - _time) : left;
      EmitOverCycle(_time, _time + step);
      _time += step;
      left -= step;
      if (looping && duration > 0.0f && _time >= duration) {
        _time -= duration;
        Emit(burstCount);
      }
      if (duration <= 0.0f) break;
    }
    if (!looping && _time >= duration && _particles.empty()) _playing = false;
  }
}

}  // namespace engine
