#pragma once
// What the autopilot reads from the world to decide where to go: the player, its
// stack, the trees and the fruit lying about, and the session's level and coins.
// Reading only, never changing. The pieces are looked up once per level scene
// (and again now and then, for things a level makes later); each use checks that
// its object still exists.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/autopilot/IslandRoute.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Button;
class Component;
class World;
}  // namespace engine

namespace game {
class DropZone;
class Fruit;
class FruitCollectionController;
class JoystickPlayerMovementController;
class SellZone;
class SessionManager;
class TreeZone;
class TutorialManager;
class Zone;
}  // namespace game

namespace app {

// A component as the autopilot saw it: its instance id, itself as a component (to
// compare with what the id finds later) and as what it is.
template <class T>
struct SeenComponent {
  uint64_t id = 0;
  const engine::Component* seen = nullptr;
  T* component = nullptr;
};

class GameView {
 public:
  explicit GameView(engine::World& world) : _world(world), _route(world) {}

  // Once per frame, before the goals look.
  void Refresh();

  engine::World& world() const { return _world; }
  double now() const;
  game::JoystickPlayerMovementController* player() const;
  game::FruitCollectionController* stack() const;
  game::SessionManager* session() const;
  game::DropZone* dropZone() const;
  game::SellZone* sellZone() const;
  // The level's guide, whose arrows and panel say what to do next (none: no guide).
  game::TutorialManager* tutorial() const;
  bool StackIsFull() const;
  // A tree being shaken, if any.
  game::TreeZone* ShakingTree() const;
  // A tree whose zone (on or off) reaches the point, if any.
  game::TreeZone* TreeAt(engine::Vector3 point) const;
  // The nearest ripe tree to `from` whose zone is on.
  // The ripe tree nearest once the walk is weighed by how full its kind's basket is.
  game::TreeZone* NearestRipeTree(engine::Vector3 from) const;
  float BasketDetour(int32_t fruitKind) const;
  // Collectible fruit on the ground nearest to `from`, leaving out those skipped (by component id).
  game::Fruit* NearestLooseFruit(engine::Vector3 from, const std::vector<uint64_t>& skipped) const;

  // The point to walk to next on the way from `from` to `to` over the islands' open
  // crossings (`to` itself on the same ground); nothing when no open way leads there.
  std::optional<engine::Vector3> WayTowards(engine::Vector3 from, engine::Vector3 to) const {
    return _route.Towards(from, to);
  }

  // Where a finger presses the button now, if a person could: it takes clicks, it has
  // grown to its full size (a panel that pops up is not there yet) and it is the front
  // element under its middle. Nothing while any of that is not so.
  std::optional<engine::Vector2> PressPoint(const engine::Button& button) const;

  // The middle of a zone at ground height, and whether a point is well inside it.
  static engine::Vector3 ZoneSpot(const game::Zone& zone);
  static bool IsInZone(const game::Zone& zone, engine::Vector3 point);
  static float FlatDistance(engine::Vector3 a, engine::Vector3 b);

 private:
  template <class T>
  using Known = SeenComponent<T>;
  template <class T>
  T* Live(const Known<T>& known) const;
  void Rebuild();
  // Drops the fruit that have gone since the last look, so the rest need no look-up by id.
  void ForgetGoneFruit() const;

  engine::World& _world;
  IslandRoute _route;
  uint64_t _sessionId = 0;
  double _builtAt = -1.0;
  Known<game::SessionManager> _session;
  Known<game::JoystickPlayerMovementController> _player;
  Known<game::FruitCollectionController> _stack;
  Known<game::DropZone> _dropZone;
  Known<game::SellZone> _sellZone;
  Known<game::TutorialManager> _tutorial;
  std::vector<Known<game::TreeZone>> _trees;
  // Every one still exists (ForgetGoneFruit), as of the world's count of freed components below.
  mutable std::vector<Known<game::Fruit>> _fruit;
  mutable uint64_t _fruitCheckedAt = 0;
};

}  // namespace app
