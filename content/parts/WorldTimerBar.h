#pragma once
// A small fill bar floating over a world object while a timed action runs there (a
// tree regrowing, a cup filling): a world canvas facing the camera, with a dark back
// and a filled image, hidden until shown.

#include "engine/core/Vector3.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class TimerBar;
}

namespace content {

// The bar at a local position under owner, `width` world units wide (a station's by default).
game::TimerBar& AddWorldTimerBar(engine::World& world, engine::Transform& owner, engine::Vector3 localPosition,
                                 float width = 1.3f);

}  // namespace content
