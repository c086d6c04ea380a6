#pragma once
// A puff, splash or sparkle: while playing it emits particles at a rate (plus a
// burst at the start), each flying out from the object and fading over its
// lifetime. The renderer draws the live particles as puffs; nothing else reads them.

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Particle {
  Vector3 position;  // world space
  Vector3 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 0.2f;
  // 0 when born, 1 when it dies: the renderer fades and shrinks by it.
  float normalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleEffect : public Component {
 public:
  bool playOnAwake = false;
  bool looping = false;
  float duration = 1.0f;       // seconds of emission per cycle
  float emissionRate = 10.0f;  // particles per second while emitting
  int32_t burstCount = 0;      // emitted at once each time a cycle starts
  float startLifetime = 1.0f;
  float startSpeed = 2.0f;
  float startSize = 0.2f;
  Color startColor = Color::white();
  Vector3 gravity{0.0f, -2.0f, 0.0f};
  int32_t maxParticles = 200;

  void Play();
  // Stops emitting; the particles alive fly on and die unless asked to clear.
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear() { _particles.clear(); }
  // Emits count particles now, playing or not.
  void Emit(int32_t count);

  // From Play until Stop, or until a cycle that does not loop has ended and its
  // last particle has died.
  bool isPlaying() const { return _playing; }
  bool isEmitting() const { return _playing && (looping || _time < duration); }
  // Playing or with particles still alive.
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int32_t particleCount() const { return static_cast<int32_t>(_particles.size()); }
  const std::vector<Particle>& particles() const { return _particles; }
  // Seconds into the current cycle.
  float time() const { return _time; }

  void Awake() override;
  void Update() override;

 private:
  // Emits what the rate owes for the part of the cycle from `from` to `to` seconds.
  void EmitOverCycle(float from, float to);
  Vector3 RandomDirection();

  std::vector<Particle> _particles;
  // Each effect has its own sequence so puffs do not shift the game's random draws.
  Random _random;
  float _time = 0.0f;
  float _owed = 0.0f;  // the part of a particle the rate has earned so far
  bool _playing = false;
  bool _warnedBadSettings = false;
};

}  // namespace engine
