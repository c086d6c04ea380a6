#pragma once
// Little particle effects: bursts when something is paid, picked up or unpacked, the
// bigger puff of a crate opening or a tank growing, and the sparkle over a resting
// character.
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {
class ParticleEffect;
class Transform;
class World;
}  // namespace engine

namespace content {

// A one-off burst at a local position under parent; size scales its speed and puffs.
engine::ParticleEffect& AddBurst(engine::World& world, engine::Transform& parent, engine::Vector3 at,
                                 engine::Color color, float size = 1.0f);

// A puff of white smoke at a local position under parent, rising slowly; size scales it.
engine::ParticleEffect& AddPoof(engine::World& world, engine::Transform& parent, engine::Vector3 at, float size);

// A slow rising sparkle over a character's head, hidden until shown.
engine::ParticleEffect& AddIdleSparkle(engine::World& world, engine::Transform& character, float height);

}  // namespace content
