#pragma once
// The physics of one World: each fixed step it moves dynamic bodies (gravity,
// velocity, constraints), keeps them above the ground plane and out of static solid
// colliders, then reports trigger overlaps. It also answers raycasts and overlap
// queries. Colliders and bodies register themselves while enabled and active.
//
// Kept small on purpose: dynamic bodies do not push each other (the game has one
// player and falling fruit). A trigger reports the colliders it overlaps when at
// least one of the two carries a body (kinematic or not).

#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SweepAndPrune.h"
#include "engine/physics/StaticBoxIndex.h"

namespace engine {

class Collider;
class Component;
class Rigidbody;

class PhysicsWorld : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);

  int order() const override { return SystemOrder::Physics; }
  void OnFixedStep() override;
  void OnObjectDestroyed(SceneObject& object) override;

  // Acceleration of bodies that use gravity.
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  // Dynamic bodies never sink below this horizontal plane while it is on.
  bool groundEnabled = true;
  float groundHeight = 0.0f;

  LayerMask& layers() { return _layers; }
  const LayerMask& layers() const { return _layers; }

  // One physics step of dt seconds: what OnFixedStep runs with the fixed step time.
  void Step(float dt);

  // The nearest registered collider that the ray enters within maxDistance, on a
  // layer in layerMask. A ray that starts inside a collider does not hit that one.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITY, int32_t layerMask = ~0,
                                    QueryTriggers triggers = QueryTriggers::Collide) const;
  // Every such hit, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY, int32_t layerMask = ~0,
                                     QueryTriggers triggers = QueryTriggers::Collide) const;
  // Colliders that overlap or touch the sphere, in registration order.
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int32_t layerMask = ~0,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;

  // Registered colliders, in registration order.
  std::vector<Collider*> colliders() const;
  size_t contactCount() const { return _contacts.size(); }

  // Used by Collider and Rigidbody from OnEnable/OnDisable.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);

 private:
  enum class TriggerEvent { Enter, Stay, Exit };
  // One trigger overlap, by registration ids; `low` registered first. The trigger
  // side is `low` unless only `high` is a trigger.
  struct Contact {
    uint64_t low = 0;
    uint64_t high = 0;
    bool lowIsTrigger = true;
    auto operator<=>(const Contact& o) const { return low != o.low ? low <=> o.low : high <=> o.high; }
    bool operator==(const Contact& o) const { return low == o.low && high == o.high; }
  };
  struct PendingEvent {
    TriggerEvent kind;
    uint64_t trigger;
    uint64_t other;
  };
  // A collider as one step sees it.
  struct Entry {
    Collider* collider;
    uint64_t id;
    Rigidbody* body;
    ColliderShape shape;
    Bounds bounds;
  };

  bool Queryable(const Collider& c, int32_t layerMask, QueryTriggers triggers) const;
  // The collider's body, looked up the tree again only after bodies or parents changed.
  Rigidbody* BodyOf(Collider& c) const;
  void TakeSnapshot();
  void MoveBodies(float dt);
  // Sorts the step's entries by dynamic body (see _slotAll, _slotSolid).
  void GroupByBody();
  // Moves the body and the step's view of its colliders together.
  void MoveBody(Rigidbody& body, Vector3 offset);
  void IndexWalls();
  void ResolveWalls();
  void KeepAboveGround();
  // Every pair of entries, (lower, higher) and sorted, that may be a trigger contact.
  void FindTriggerPairs();
  // Grows whenever the entry's shape differs from the one its collider had last time.
  uint64_t ShapeStamp(const Entry& e);
  void UpdateTriggers();
  void Dispatch(const PendingEvent& e);
  void SendTo(SceneObject& object, TriggerEvent kind, uint64_t triggerId, uint64_t otherId, bool toTriggerSide);
  Collider* Find(uint64_t id) const;
  bool StillLive(uint64_t triggerId, uint64_t otherId) const;
  void DropContactsOf(uint64_t id);

  LayerMask _layers;
  std::vector<Collider*> _colliders;  // registration order
  std::unordered_map<uint64_t, Collider*> _byId;
  std::vector<Rigidbody*> _bodies;  // registration order
  std::vector<Contact> _contacts;   // sorted by (low, high)
  uint64_t _nextId = 1;
  uint64_t _bodyEpoch = 1;  // grows whenever a body registers or leaves

  // Storage each step reuses, so a step allocates nothing once the scene is steady.
  std::vector<Entry> _entries;
  std::vector<Rigidbody*> _dynamic;
  uint64_t _stepCount = 0;
  // Entry indices of each dynamic body (by its slot): slot s holds
  // _byBodyAll[_slotAll[s] .. _slotAll[s + 1]), solid ones likewise; in entry order.
  std::vector<uint32_t> _slotAll;
  std::vector<uint32_t> _byBodyAll;
  std::vector<uint32_t> _slotSolid;
  std::vector<uint32_t> _byBodySolid;
  std::vector<uint32_t> _walls;  // entry indices of static solid colliders, in entry order
  StaticBoxIndex _wallIndex;          // the same walls, by place in _walls
  std::vector<Bounds> _indexedWalls;  // what _wallIndex was built from
  std::vector<uint32_t> _nearWalls;
  SweepAndPrune _triggerSweep;        // colliders on bodies
  std::vector<uint32_t> _statics;     // entry indices of colliders without a body
  StaticBoxIndex _staticIndex;             // the same, by place in _statics
  std::vector<Bounds> _indexedStatics;  // what _staticIndex was built from
  std::vector<uint32_t> _nearStatics;
  std::vector<uint64_t> _triggerPairs;
  // The exact overlap test of each pair last step, by ids, with the shapes' stamps.
  struct OverlapMemo {
    uint64_t low, high, stampLow, stampHigh;
    bool overlap;
  };
  std::vector<OverlapMemo> _overlapMemo;  // sorted by (low, high)
  std::vector<OverlapMemo> _nextOverlapMemo;
  uint64_t _shapeStamps = 0;
  std::vector<Contact> _current;
  std::vector<uint64_t> _live;
  std::vector<PendingEvent> _events;
  std::vector<std::vector<Component*>> _sendLists;  // one per SendTo under way
  size_t _sendDepth = 0;
};

}  // namespace engine
