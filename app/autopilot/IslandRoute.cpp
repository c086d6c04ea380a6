#include "app/autopilot/IslandRoute.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "content/ObjectNames.h"
#include "engine/core/World.h"
#include "engine/view/Shape.h"
#include "game/orchard/ExplorationManager.h"

namespace app {

namespace {
constexpr float kTouch = 0.1f;
// How far inside an area the way points stay, clear of its walls.
constexpr float kInset = 1.2f;
constexpr float kLinedUp = 0.3f;
// Crossings open seldom: the map is read again now and then.
constexpr double kRereadSeconds = 2.0;
}  // namespace

bool IslandRoute::Area::Contains(engine::Vector3 p, float margin) const {
  return p.x >= minX - margin && p.x <= maxX + margin && p.z >= minZ - margin && p.z <= maxZ + margin;
}

engine::Vector3 IslandRoute::Area::Clamp(engine::Vector3 p, float inset) const {
  // A narrow area keeps its middle line.
  const float ix = std::min(inset, (maxX - minX) * 0.5f);
  const float iz = std::min(inset, (maxZ - minZ) * 0.5f);
  return {std::clamp(p.x, minX + ix, maxX - ix), 0.0f, std::clamp(p.z, minZ + iz, maxZ - iz)};
}

bool IslandRoute::Area::Touches(const Area& o) const {
  return minX <= o.maxX + kTouch && o.minX <= maxX + kTouch && minZ <= o.maxZ + kTouch && o.minZ <= maxZ + kTouch;
}

void IslandRoute::Refresh() {
  const double now = _world.time().timeAsDouble();
  if (_readAt >= 0.0 && now - _readAt < kRereadSeconds && now >= _readAt) return;
  _readAt = now;
  _areas.clear();
  const auto areaOf = [](const engine::Shape& shape) {
    const engine::Vector3 c = shape.transform().position();
    const engine::Vector3 half = engine::Vector3::Scale(shape.size, shape.transform().lossyScale()) * 0.5f;
    return Area{c.x - half.x, c.x + half.x, c.z - half.z, c.z + half.z};
  };
  if (const auto* exploration = _world.FindObjectOfType<game::ExplorationManager>()) {
    for (size_t i = 0; i < exploration->bridges.size() && i < exploration->blockers.size(); ++i) {
      const engine::SceneObject* deck = exploration->bridges[i];
      const engine::SceneObject* blocker = exploration->blockers[i];
      if (!deck || (blocker && blocker->activeSelf())) continue;
      if (const auto* planks = deck->GetComponentInChildren<engine::Shape>()) _areas.push_back(areaOf(*planks));
    }
  }
  for (const engine::SceneObject* island : _world.FindAll(content::names::kIsland))
    for (const engine::Shape* shape : island->GetComponents<engine::Shape>()) _areas.push_back(areaOf(*shape));
}

std::optional<size_t> IslandRoute::AreaOf(engine::Vector3 p) const {
  for (size_t i = 0; i < _areas.size(); ++i)
    if (_areas[i].Contains(p)) return i;
  for (size_t i = 0; i < _areas.size(); ++i)
    if (_areas[i].Contains(p, 1.5f)) return i;  // by a wall, just off the ground's edge
  return std::nullopt;
}

std::optional<engine::Vector3> IslandRoute::Towards(engine::Vector3 from, engine::Vector3 to) const {
  const std::optional<size_t> start = AreaOf(from);
  const std::optional<size_t> goal = AreaOf(to);
  if (!start || !goal || *start == *goal) return to;
  // Breadth first over touching areas.
  std::vector<size_t> previous(_areas.size(), std::numeric_limits<size_t>::max());
  std::deque<size_t> open{*start};
  previous[*start] = *start;
  while (!open.empty() && previous[*goal] == std::numeric_limits<size_t>::max()) {
    const size_t at = open.front();
    open.pop_front();
    for (size_t next = 0; next < _areas.size(); ++next) {
      if (previous[next] != std::numeric_limits<size_t>::max() || !_areas[at].Touches(_areas[next])) continue;
      previous[next] = at;
      open.push_back(next);
    }
  }
  if (previous[*goal] == std::numeric_limits<size_t>::max()) return std::nullopt;
  size_t step = *goal;
  while (previous[step] != *start) step = previous[step];
  // Straight onto the way on when lined up with it (the walk then crosses no shore),
  // else first to the point of this area in line with it.
  const engine::Vector3 entry = _areas[step].Clamp(from, kInset);
  const bool lined = std::fabs(entry.x - from.x) < kLinedUp || std::fabs(entry.z - from.z) < kLinedUp;
  return lined ? entry : _areas[*start].Clamp(entry, kInset);
}

}  // namespace app
