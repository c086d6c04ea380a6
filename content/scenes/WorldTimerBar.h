#pragma once
// A small fill bar floating over a world object (a tree regrowing, a cup filling):
// a world canvas with a dark back and a filled image, hidden until shown.

#include "engine/core/Vector3.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class TimerBar;
}

namespace content {

// Adds the bar at a local position over owner and the TimerBar driving it on owner.
game::TimerBar& AddWorldTimerBar(engine::World& world, engine::Transform& owner, engine::Vector3 localPosition);

}  // namespace content
