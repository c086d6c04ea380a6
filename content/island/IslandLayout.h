#pragma once
// Where things stand on a level's island: the landmasses, the two bridges and the
// dock pier that join them, the trees open from the start and the sixteen lockable
// zones. Each unique level has its own layout, so the island reads differently.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "game/core/AvailableBeverages.h"

namespace content {

// An axis-aligned rectangle on the ground.
struct GroundRect {
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  engine::Vector3 centre() const { return {(minX + maxX) * 0.5f, 0.0f, (minZ + maxZ) * 0.5f}; }
  float width() const { return maxX - minX; }
  float depth() const { return maxZ - minZ; }
  bool runsAlongZ() const { return depth() >= width(); }
};

enum class ZoneKind { Tree, Flowers };

struct LockedZoneSpot {
  engine::Vector3 at;
  ZoneKind kind = ZoneKind::Tree;
  game::AvailableBeverages fruit = game::AvailableBeverages::Lemonade;  // trees only
};

// A crossing (bridge or pier) and the end of it where it starts from the opened land.
struct Crossing {
  GroundRect deck;
  bool startsAtLowEnd = true;  // the blocker stands at minZ (or minX) of the deck
};

struct IslandLayout {
  std::vector<GroundRect> land;      // the first is the store's island
  std::array<Crossing, 2> bridges;   // first, second
  Crossing dock;                     // the pier; the level's exit is at its far end
  engine::Color sand;
  engine::Color grass;
  std::vector<engine::Vector3> startTrees;  // lemon trees open from the start
  std::vector<LockedZoneSpot> zones;        // sixteen, in saved order
  std::array<int32_t, 2> neededTreeZoneForBridge{};
};

// Layouts of the unique levels 1, 2 and 3; any other number takes level 1's.
const IslandLayout& LayoutOfLevel(int32_t uniqueLevel);

// The fruit trees of each kind that the layout can grow, started and locked.
int32_t MostTreesOfOneKind(const IslandLayout& layout);

}  // namespace content
