/*
 * Lays the sand and grass boxes of each landmass and surrounds the walkable ground with colliders
 * that have no visible part. WallLand leaves openings where a crossing meets the shore, and
 * WallCrossing closes the long sides of that crossing, so the two together form one continuous
 * border. The openings exist from the start; a closed crossing is held shut by the barrier that
 * BuildCrossing places there. The pier gets an extra wall at its far end, where no land follows.
 */
#include "content/island/IslandGround.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "content/ObjectNames.h"
#include "content/island/IslandLayout.h"
#include "content/parts/ShapeParts.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace content {

namespace {

using engine::Vector3;

constexpr float kWallHeight = 2.0f;
constexpr float kWallThickness = 1.0f;
// How far a crossing's edge may lie from the shore and still count as touching it. A wider gap
// leaves the shore wall closed.
constexpr float kTouch = 0.05f;

void AddWall(engine::World& world, Vector3 centre, Vector3 size) {
  // A collider without a shape, so it stops the player but is never drawn.
  engine::SceneObject& wall = world.CreateObject("Shore");
  wall.transform().SetPosition(centre);
  wall.AddComponent<engine::BoxCollider>().size = size;
}

// The pieces of [from, to] left once the openings are cut out of it.
std::vector<std::pair<float, float>> Cut(float from, float to, std::vector<std::pair<float, float>> openings) {
  // Sorted by their start, so one pass from left to right is enough.
  std::sort(openings.begin(), openings.end());
  std::vector<std::pair<float, float>> pieces;
  // Everything before this point is either in a piece or cut away. Cutting (-2, 2) and (5, 7) out
  // of -11 to 11 leaves (-11, -2), (2, 5) and (7, 11); with no openings the whole range comes back
  // as one piece.
  float at = from;
  for (const auto& [a, b] : openings) {
    if (a > at) pieces.emplace_back(at, std::min(a, to));
    // The larger value matters when openings overlap: after (0, 6), an opening (1, 3) must not
    // move the point back to 3.
    at = std::max(at, b);
  }
  if (at < to) pieces.emplace_back(at, to);
  return pieces;
}

// Walls just outside each edge of a landmass, open where a crossing touches it.
void WallLand(engine::World& world, const GroundRect& land, const std::vector<GroundRect>& crossings) {
  std::vector<std::pair<float, float>> north, south, west, east;
  for (const GroundRect& c : crossings) {
    // Strict comparisons, so a crossing that only meets the land at a corner opens nothing.
    const bool overlapsX = c.maxX > land.minX && c.minX < land.maxX;
    const bool overlapsZ = c.maxZ > land.minZ && c.minZ < land.maxZ;
    // A crossing that begins where the land ends in z leaves through the north side, and its x
    // range is what gets cut out. The other three sides work the same way.
    if (overlapsX && std::abs(c.minZ - land.maxZ) < kTouch) north.emplace_back(c.minX, c.maxX);
    if (overlapsX && std::abs(c.maxZ - land.minZ) < kTouch) south.emplace_back(c.minX, c.maxX);
    if (overlapsZ && std::abs(c.maxX - land.minX) < kTouch) west.emplace_back(c.minZ, c.maxZ);
    if (overlapsZ && std::abs(c.minX - land.maxX) < kTouch) east.emplace_back(c.minZ, c.maxZ);
  }
  const float h = kWallHeight * 0.5f;
  const float t = kWallThickness * 0.5f;
  // The north and south walls run 1.0 past each end to fill the corners, because the west and east
  // walls stop at the land's edges. That 1.0 has to match kWallThickness.
  for (const auto& [a, b] : Cut(land.minX - 1.0f, land.maxX + 1.0f, north))
    AddWall(world, {(a + b) * 0.5f, h, land.maxZ + t}, {b - a, kWallHeight, kWallThickness});
  for (const auto& [a, b] : Cut(land.minX - 1.0f, land.maxX + 1.0f, south))
    AddWall(world, {(a + b) * 0.5f, h, land.minZ - t}, {b - a, kWallHeight, kWallThickness});
  for (const auto& [a, b] : Cut(land.minZ, land.maxZ, west))
    AddWall(world, {land.minX - t, h, (a + b) * 0.5f}, {kWallThickness, kWallHeight, b - a});
  for (const auto& [a, b] : Cut(land.minZ, land.maxZ, east))
    AddWall(world, {land.maxX + t, h, (a + b) * 0.5f}, {kWallThickness, kWallHeight, b - a});
}

// Walls along both long sides of a crossing.
void WallCrossing(engine::World& world, const GroundRect& c) {
  const float h = kWallHeight * 0.5f;
  const float t = kWallThickness * 0.5f;
  // Only the long sides are walled. The short ends stay free, since that is where the player steps
  // on and off.
  if (c.runsAlongZ()) {
    AddWall(world, {c.minX - t, h, c.centre().z}, {kWallThickness, kWallHeight, c.depth()});
    AddWall(world, {c.maxX + t, h, c.centre().z}, {kWallThickness, kWallHeight, c.depth()});
  } else {
    AddWall(world, {c.centre().x, h, c.minZ - t}, {c.width(), kWallHeight, kWallThickness});
    AddWall(world, {c.centre().x, h, c.maxZ + t}, {c.width(), kWallHeight, kWallThickness});
  }
}

}  // namespace

void BuildIslandGround(engine::World& world, const IslandLayout& layout) {
  // The dock is included, so the shore opens for the pier too.
  const std::vector<GroundRect> crossings = {layout.bridges[0].deck, layout.bridges[1].deck, layout.dock.deck};
  for (const GroundRect& land : layout.land) {
    // One unit thick and centred at y = -0.5, so the top of the sand is at height 0.
    AddPart(world, content::names::kIsland, engine::ShapeKind::Box, {land.centre().x, -0.5f, land.centre().z},
            {land.width(), 1.0f, land.depth()}, layout.sand);
    WallLand(world, land, crossings);
  }
  // Grass over the orchards, clear of the store's front yard.
  const GroundRect& home = layout.land.front();
  // Fixed in z, from 1 to 23, whatever the depth of the land; in x it leaves 2 of sand on each
  // side.
  AddPart(world, "Grass", engine::ShapeKind::Box, {home.centre().x, 0.02f, 12.0f}, {home.width() - 4.0f, 0.05f, 22.0f},
          layout.grass);
  // Starts at 1 because the first landmass already has its grass. The others keep a border of 2 on
  // all four sides, so they must be more than 4 wide and deep.
  for (size_t i = 1; i < layout.land.size(); ++i) {
    const GroundRect& land = layout.land[i];
    AddPart(world, "Grass", engine::ShapeKind::Box, {land.centre().x, 0.02f, land.centre().z},
            {land.width() - 4.0f, 0.05f, land.depth() - 4.0f}, layout.grass);
  }
  for (const GroundRect& c : crossings) WallCrossing(world, c);
  // The dock pier ends in open water.
  const GroundRect& pier = layout.dock.deck;
  // The end wall goes on the side away from the start, and its extra 2.0 covers the ends of both
  // side walls, each 1.0 thick.
  const float t = kWallThickness * 0.5f;
  const float h = kWallHeight * 0.5f;
  if (pier.runsAlongZ())
    AddWall(world, {pier.centre().x, h, layout.dock.startsAtLowEnd ? pier.maxZ + t : pier.minZ - t},
            {pier.width() + 2.0f, kWallHeight, kWallThickness});
  else
    AddWall(world, {layout.dock.startsAtLowEnd ? pier.maxX + t : pier.minX - t, h, pier.centre().z},
            {kWallThickness, kWallHeight, pier.depth() + 2.0f});
}

}  // namespace content
