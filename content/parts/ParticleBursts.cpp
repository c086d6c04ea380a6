/*
 * Creates preset particle effects, each on a new child object of the given parent, and returns the
 * component for the caller to play or adjust. The burst and the poof emit once, while the sparkle
 * loops.
 */
#include "content/parts/ParticleBursts.h"

#include "engine/core/World.h"
#include "engine/view/ParticleEffect.h"

namespace content {

engine::ParticleEffect& AddBurst(engine::World& world, engine::Transform& parent, engine::Vector3 at,
                                 engine::Color color, float size) {
  engine::SceneObject& o = world.CreateObject("Burst", &parent);
  o.transform().SetLocalPosition(at);
  auto& burst = o.AddComponent<engine::ParticleEffect>();
  burst.duration = 0.3f;
  burst.emissionRate = 0.0f;
  burst.burstCount = 16;
  burst.startLifetime = 0.6f;
  // Size scales speed and particle size but not the count: at size 2 the 16 particles start at
  // speed 4 and size 0.6.
  burst.startSpeed = 2.0f * size;
  burst.startSize = 0.3f * size;
  burst.startColor = color;
  burst.gravity = {0.0f, -3.0f, 0.0f};
  return burst;
}

engine::ParticleEffect& AddPoof(engine::World& world, engine::Transform& parent, engine::Vector3 at, float size) {
  engine::SceneObject& o = world.CreateObject("Poof", &parent);
  o.transform().SetLocalPosition(at);
  auto& poof = o.AddComponent<engine::ParticleEffect>();
  poof.duration = 0.3f;
  poof.emissionRate = 0.0f;
  poof.burstCount = 24;
  poof.startLifetime = 0.7f;
  poof.startSpeed = 2.5f * size;
  poof.startSize = 0.6f * size;
  // A positive y makes the puff drift upwards, where the burst's -3 pulls its particles down. No
  // colour is set here, so the effect's default applies.
  poof.gravity = {0.0f, 0.5f, 0.0f};
  return poof;
}

engine::ParticleEffect& AddIdleSparkle(engine::World& world, engine::Transform& character, float height) {
  engine::SceneObject& o = world.CreateObject("IdleSparkle", &character);
  o.transform().SetLocalPosition({0.0f, height, 0.0f});
  auto& sparkle = o.AddComponent<engine::ParticleEffect>();
  sparkle.looping = true;
  sparkle.emissionRate = 3.0f;
  sparkle.startSpeed = 0.5f;
  sparkle.startColor = engine::Color::FromBytes(255, 240, 150);
  sparkle.gravity = {0.0f, 0.3f, 0.0f};
  // The whole object is inactive, so a caller has to activate it through the returned component's
  // object before the looping effect can be seen.
  o.SetActive(false);
  return sparkle;
}

}  // namespace content
