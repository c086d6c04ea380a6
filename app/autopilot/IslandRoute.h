#pragma once
// Finding the way across a level's islands: the landmasses (the ground named
// "Island") and the crossings that are open (a bridge or the dock pier whose
// blocker is gone) make a small map; the route walks onto each crossing square,
// so the shore walls are never run into.

#include <optional>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class World;
}

namespace app {

class IslandRoute {
 public:
  explicit IslandRoute(engine::World& world) : _world(world) {}

  // Reads the islands and the crossings again when the last reading is a while old.
  void Refresh();
  // Where to head for now on the way from `from` to `to`: `to` itself on the same
  // ground; nothing when no open way leads there.
  std::optional<engine::Vector3> Towards(engine::Vector3 from, engine::Vector3 to) const;

 private:
  struct Area {
    float minX, maxX, minZ, maxZ;
    bool Contains(engine::Vector3 p, float margin = 0.0f) const;
    engine::Vector3 Clamp(engine::Vector3 p, float inset) const;
    bool Touches(const Area& other) const;
  };
  std::optional<size_t> AreaOf(engine::Vector3 p) const;

  engine::World& _world;
  std::vector<Area> _areas;  // the crossings first, then the land
  double _readAt = -1.0;
};

}  // namespace app
