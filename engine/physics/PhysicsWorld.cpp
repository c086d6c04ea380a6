#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

namespace {

constexpr int kWallPasses = 4;  // enough for a body wedged in a corner
constexpr float kMinPush = 1e-6f;

// Kinds of boxes in the trigger sweep: whether a collider is a trigger and whether it has a body.
constexpr int kTriggerBit = 1;
constexpr int kBodyBit = 2;

// A pair counts only with a trigger and a body among its two colliders.
SweepAndPrune::Meets TriggerMeets() {
  SweepAndPrune::Meets m{};
  for (int a = 0; a < SweepAndPrune::kKinds; ++a)
    for (int b = 0; b < SweepAndPrune::kKinds; ++b)
      m[static_cast<size_t>(a)][static_cast<size_t>(b)] = ((a | b) & kTriggerBit) && ((a | b) & kBodyBit);
  return m;
}

constexpr std::array<RigidbodyConstraints, 3> kFreezePosition{
    RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
    RigidbodyConstraints::FreezePositionZ};
constexpr std::array<RigidbodyConstraints, 3> kFreezeRotation{
    RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
    RigidbodyConstraints::FreezeRotationZ};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 WithoutFrozen(Vector3 v, RigidbodyConstraints c, const std::array<RigidbodyConstraints, 3>& flags) {
  for (int i = 0; i < 3; ++i)
    if (HasConstraint(c, flags[static_cast<size_t>(i)])) v[i] = 0.0f;
  return v;
}

void Translate(ColliderShape& s, Vector3 d) {
  s.center += d;
  s.a += d;
  s.b += d;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : WorldSystem(world), _layers(world.log()), _triggerSweep(TriggerMeets()) {}

void PhysicsWorld::OnFixedStep() { Step(world().time().fixedDeltaTime()); }

// --- Registration ----------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
  if (collider._registrationId != 0) return;
  collider._registrationId = _nextId++;
  _colliders.push_back(&collider);
  _byId[collider._registrationId] = &collider;
}

void PhysicsWorld::Unregister(Collider& collider) {
  const uint64_t id = collider._registrationId;
  if (id == 0) return;
  collider._registrationId = 0;
  std::erase(_colliders, &collider);
  _byId.erase(id);
  // Contacts end here without an exit; the collider starts afresh when it returns.
  DropContactsOf(id);
}

void PhysicsWorld::Register(Rigidbody& body) {
  ++_bodyEpoch;
  if (std::find(_bodies.begin(), _bodies.end(), &body) == _bodies.end()) _bodies.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  ++_bodyEpoch;
  std::erase(_bodies, &body);
}

void PhysicsWorld::OnObjectDestroyed(SceneObject& object) {
  // OnDisable has normally unregistered everything already; this covers any path that did not.
  const std::vector<Collider*> colliders = _colliders;
  for (Collider* c : colliders)
    if (&c->sceneObject() == &object) Unregister(*c);
  if (std::erase_if(_bodies, [&](Rigidbody* b) { return &b->sceneObject() == &object; }) > 0) ++_bodyEpoch;
}

std::vector<Collider*> PhysicsWorld::colliders() const { return _colliders; }

Collider* PhysicsWorld::Find(uint64_t id) const {
  auto it = _byId.find(id);
  return it == _byId.end() ? nullptr : it->second;
}

void PhysicsWorld::DropContactsOf(uint64_t id) {
  std::erase_if(_contacts, [id](const Contact& c) { return c.low == id || c.high == id; });
}

// --- The step ----------------------------------------------------------------------

Rigidbody* PhysicsWorld::BodyOf(Collider& c) const {
  const uint64_t hierarchy = world().hierarchyVersion();
  // A body asked to go stops counting at once, before its OnDisable at the frame end.
  const bool stale = c._cachedBodyEpoch != _bodyEpoch || c._cachedHierarchyVersion != hierarchy ||
                     (c._cachedBody && !c._cachedBody->isActiveAndEnabled());
  if (stale) {
    c._cachedBody = c.attachedRigidbody();
    c._cachedBodyEpoch = _bodyEpoch;
    c._cachedHierarchyVersion = hierarchy;
  }
  return c._cachedBody;
}

void PhysicsWorld::TakeSnapshot() {
  _entries.clear();
  for (Collider* c : _colliders) {
    // An object on its way out takes no part; its contacts end without callbacks.
    if (c->sceneObject().isDestroying()) continue;
    const ColliderShape& shape = c->cachedWorldShape();
    _entries.push_back({c, c->_registrationId, BodyOf(*c), shape, c->_bounds});
  }
}

void PhysicsWorld::Step(float dt) {
  if (!(dt > 0.0f)) return;
  MoveBodies(dt);
  TakeSnapshot();
  _dynamic.clear();
  for (Rigidbody* b : _bodies)
    if (b->isDynamic() && !b->sceneObject().isDestroying()) _dynamic.push_back(b);
  GroupByBody();
  IndexWalls();
  ResolveWalls();
  KeepAboveGround();
  UpdateTriggers();
}

void PhysicsWorld::MoveBodies(float dt) {
  for (Rigidbody* b : _bodies) {
    if (b->sceneObject().isDestroying()) continue;
    Transform& t = b->transform();
    if (b->isKinematic) {
      if (b->_pendingPosition) t.SetPosition(*b->_pendingPosition);
      if (b->_pendingRotation) t.SetRotation(*b->_pendingRotation);
      b->_pendingPosition.reset();
      b->_pendingRotation.reset();
      b->_accumulatedAcceleration = Vector3::zero();
      b->_accumulatedVelocityChange = Vector3::zero();
      continue;
    }
    const RigidbodyConstraints c = b->constraints;
    Vector3 v = b->velocity;
    if (!Finite(v)) {
      if (!b->_warnedBadValue)
        world().log().LogWarning("Rigidbody on '" + b->sceneObject().name + "': velocity is not finite; stopping it");
      b->_warnedBadValue = true;
      v = Vector3::zero();
    }
    if (b->useGravity && Finite(gravity)) v += gravity * dt;
    v += b->_accumulatedAcceleration * dt + b->_accumulatedVelocityChange;
    b->_accumulatedAcceleration = Vector3::zero();
    b->_accumulatedVelocityChange = Vector3::zero();
    if (b->drag > 0.0f) v *= 1.0f / (1.0f + b->drag * dt);
    v = WithoutFrozen(v, c, kFreezePosition);
    if (!Finite(v)) v = Vector3::zero();

    const Vector3 from = t.position();
    Vector3 to = b->_pendingPosition && Finite(*b->_pendingPosition) ? *b->_pendingPosition : from + v * dt;
    for (int i = 0; i < 3; ++i)
      if (HasConstraint(c, kFreezePosition[static_cast<size_t>(i)])) to[i] = from[i];
    t.SetPosition(to);
    b->_pendingPosition.reset();
    b->velocity = v;

    if (b->_pendingRotation) {
      t.SetRotation(*b->_pendingRotation);
      b->_pendingRotation.reset();
    } else {
      Vector3 w = Finite(b->angularVelocity) ? WithoutFrozen(b->angularVelocity, c, kFreezeRotation) : Vector3::zero();
      b->angularVelocity = w;
      const float speed = w.magnitude();
      if (speed > 0.0f)
        t.SetRotation(Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, w / speed) * t.rotation());
    }
  }
}

void PhysicsWorld::GroupByBody() {
  ++_stepCount;
  const uint32_t slots = static_cast<uint32_t>(_dynamic.size());
  for (uint32_t s = 0; s < slots; ++s) {
    _dynamic[s]->_stepMark = _stepCount;
    _dynamic[s]->_stepSlot = s;
  }
  auto slotOf = [&](const Entry& e) -> int64_t {
    return e.body && e.body->_stepMark == _stepCount ? static_cast<int64_t>(e.body->_stepSlot) : int64_t{-1};
  };
  _slotAll.assign(slots + 1, 0);
  _slotSolid.assign(slots + 1, 0);
  for (const Entry& e : _entries) {
    const int64_t s = slotOf(e);
    if (s < 0) continue;
    ++_slotAll[static_cast<size_t>(s) + 1];
    if (!e.collider->isTrigger) ++_slotSolid[static_cast<size_t>(s) + 1];
  }
  for (uint32_t s = 0; s < slots; ++s) {
    _slotAll[s + 1] += _slotAll[s];
    _slotSolid[s + 1] += _slotSolid[s];
  }
  _byBodyAll.resize(_slotAll[slots]);
  _byBodySolid.resize(_slotSolid[slots]);
  // Filled through running cursors (the next slot's start), then shifted back.
  for (uint32_t i = 0; i < _entries.size(); ++i) {
    const int64_t s = slotOf(_entries[i]);
    if (s < 0) continue;
    _byBodyAll[_slotAll[static_cast<size_t>(s)]++] = i;
    if (!_entries[i].collider->isTrigger) _byBodySolid[_slotSolid[static_cast<size_t>(s)]++] = i;
  }
  for (uint32_t s = slots; s > 0; --s) {
    _slotAll[s] = _slotAll[s - 1];
    _slotSolid[s] = _slotSolid[s - 1];
  }
  _slotAll[0] = 0;
  _slotSolid[0] = 0;
}

void PhysicsWorld::MoveBody(Rigidbody& body, Vector3 offset) {
  body.transform().SetPosition(body.transform().position() + offset);
  const uint32_t s = body._stepSlot;
  for (uint32_t k = _slotAll[s]; k < _slotAll[s + 1]; ++k) {
    Entry& e = _entries[_byBodyAll[k]];
    Translate(e.shape, offset);
    e.bounds.center += offset;
  }
}

void PhysicsWorld::IndexWalls() {
  _walls.clear();
  bool same = true;
  size_t place = 0;
  for (uint32_t i = 0; i < _entries.size(); ++i) {
    const Entry& e = _entries[i];
    if (e.collider->isTrigger || (e.body && !e.body->isKinematic)) continue;
    _walls.push_back(i);
    // Walls seldom move: the index (which holds only their bounds by place) is built
    // again only when one moved, came or went.
    same = same && place < _indexedWalls.size() && std::memcmp(&_indexedWalls[place], &e.bounds, sizeof(Bounds)) == 0;
    ++place;
  }
  if (same && place == _indexedWalls.size()) return;
  _indexedWalls.clear();
  _wallIndex.Clear();
  for (const uint32_t i : _walls) {
    _indexedWalls.push_back(_entries[i].bounds);
    _wallIndex.Add(_entries[i].bounds);
  }
  _wallIndex.Build();
}

void PhysicsWorld::ResolveWalls() {
  if (_walls.empty()) return;
  std::vector<uint32_t>& near = _nearWalls;
  for (Rigidbody* body : _dynamic) {
    const uint32_t s = body->_stepSlot;
    if (_slotSolid[s] == _slotSolid[s + 1]) continue;
    const RigidbodyConstraints c = body->constraints;
    for (int pass = 0; pass < kWallPasses; ++pass) {
      bool moved = false;
      for (uint32_t k = _slotSolid[s]; k < _slotSolid[s + 1]; ++k) {
        const uint32_t bi = _byBodySolid[k];
        // The walls in order, skipping those whose bounds miss the collider's; a push
        // moves the bounds, so the rest are looked up again from there.
        _wallIndex.Query(_entries[bi].bounds, 0, near);
        for (size_t n = 0; n < near.size(); ++n) {
          const uint32_t place = near[n];
          const Entry& wall = _entries[_walls[place]];
          if (!_entries[bi].bounds.Intersects(wall.bounds)) continue;
          const auto pen = ShapeQueries::Penetration(_entries[bi].shape, wall.shape);
          if (!pen || pen->sqrMagnitude() < kMinPush * kMinPush) continue;
          // Frozen axes take no part: a frozen-height body glides over a floor it sinks
          // into, and is eased sideways off a kerb over a few passes.
          const Vector3 push = WithoutFrozen(*pen, c, kFreezePosition);
          if (push.sqrMagnitude() < kMinPush * kMinPush) continue;
          MoveBody(*body, push);
          // Keep the velocity along the wall, drop the part going into it.
          const Vector3 normal = push.normalized();
          const float into = Vector3::Dot(body->velocity, normal);
          if (into < 0.0f) body->velocity -= normal * into;
          moved = true;
          _wallIndex.Query(_entries[bi].bounds, place + 1, near);
          n = static_cast<size_t>(-1);  // the loop's ++n starts the new list
        }
      }
      if (!moved) break;
    }
  }
}

void PhysicsWorld::KeepAboveGround() {
  if (!groundEnabled || !std::isfinite(groundHeight)) return;
  for (Rigidbody* body : _dynamic) {
    if (HasConstraint(body->constraints, RigidbodyConstraints::FreezePositionY)) continue;
    const uint32_t s = body->_stepSlot;
    float lowest = INFINITY;
    for (uint32_t k = _slotSolid[s]; k < _slotSolid[s + 1]; ++k)
      lowest = std::min(lowest, _entries[_byBodySolid[k]].bounds.min().y);
    // A body without solid colliders rests on its origin.
    if (!(lowest < INFINITY)) lowest = body->transform().position().y;
    if (lowest >= groundHeight) continue;
    MoveBody(*body, {0.0f, groundHeight - lowest, 0.0f});
    if (body->velocity.y < 0.0f) body->velocity.y = 0.0f;
  }
}

// --- Triggers ------------------------------------------------------------------------

void PhysicsWorld::FindTriggerPairs() {
  // Colliders without a body meet only those with one: the ones on bodies are swept
  // among themselves, and each is looked up among the others, whose index is built
  // again only when one of them moved, came or went (scenery seldom does).
  _triggerSweep.Clear();
  _statics.clear();
  bool same = true;
  for (uint32_t i = 0; i < _entries.size(); ++i) {
    const Entry& e = _entries[i];
    if (e.body) {
      _triggerSweep.Add(e.bounds, i, (e.collider->isTrigger ? kTriggerBit : 0) | kBodyBit);
      continue;
    }
    const size_t place = _statics.size();
    same = same && place < _indexedStatics.size() && std::memcmp(&_indexedStatics[place], &e.bounds, sizeof(Bounds)) == 0;
    _statics.push_back(i);
  }
  if (!same || _statics.size() != _indexedStatics.size()) {
    _indexedStatics.clear();
    _staticIndex.Clear();
    for (const uint32_t i : _statics) {
      _indexedStatics.push_back(_entries[i].bounds);
      _staticIndex.Add(_entries[i].bounds);
    }
    _staticIndex.Build();
  }
  _triggerPairs = _triggerSweep.FindPairs();
  if (!_statics.empty()) {
    for (uint32_t i = 0; i < _entries.size(); ++i) {
      const Entry& e = _entries[i];
      if (!e.body) continue;
      _staticIndex.Query(e.bounds, 0, _nearStatics);
      for (const uint32_t place : _nearStatics) {
        const uint32_t j = _statics[place];
        if (!e.collider->isTrigger && !_entries[j].collider->isTrigger) continue;
        _triggerPairs.push_back(static_cast<uint64_t>(std::min(i, j)) << 32 | std::max(i, j));
      }
    }
    std::sort(_triggerPairs.begin(), _triggerPairs.end());
  }
}

uint64_t PhysicsWorld::ShapeStamp(const Entry& e) {
  Collider& c = *e.collider;
  if (c._stepShapeStamp == 0 || std::memcmp(&c._stepShape, &e.shape, sizeof(ColliderShape)) != 0) {
    c._stepShape = e.shape;
    c._stepShapeStamp = ++_shapeStamps;
  }
  return c._stepShapeStamp;
}

void PhysicsWorld::UpdateTriggers() {
  const std::vector<Entry>& entries = _entries;
  FindTriggerPairs();
  // Pairs come as a loop over i < j meets them, and entries are in registration order,
  // so ids rise and `current` comes out sorted.
  std::vector<Contact>& current = _current;
  current.clear();
  _nextOverlapMemo.clear();
  size_t memo = 0;
  for (const uint64_t pair : _triggerPairs) {
    const Entry& a = entries[SweepAndPrune::Low(pair)];
    const Entry& b = entries[SweepAndPrune::High(pair)];
    if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
    // As in every physics engine, two colliders without a body never meet: scenery
    // standing in a zone does not trigger it.
    if (!a.body && !b.body) continue;
    // Parts of one object or of one body never trigger each other.
    if (&a.collider->sceneObject() == &b.collider->sceneObject()) continue;
    if (a.body && a.body == b.body) continue;
    if (!a.bounds.Intersects(b.bounds)) continue;
    const uint64_t stampA = ShapeStamp(a), stampB = ShapeStamp(b);
    // The exact test is remembered while neither shape changes by a bit (it gives the
    // same answer for the same shapes): a body resting in a zone costs nothing.
    while (memo < _overlapMemo.size() && std::pair(_overlapMemo[memo].low, _overlapMemo[memo].high) < std::pair(a.id, b.id))
      ++memo;
    bool overlap;
    if (memo < _overlapMemo.size() && _overlapMemo[memo].low == a.id && _overlapMemo[memo].high == b.id &&
        _overlapMemo[memo].stampLow == stampA && _overlapMemo[memo].stampHigh == stampB)
      overlap = _overlapMemo[memo].overlap;
    else
      overlap = ShapeQueries::Overlaps(a.shape, b.shape);
    _nextOverlapMemo.push_back({a.id, b.id, stampA, stampB, overlap});
    if (!overlap) continue;
    current.push_back({a.id, b.id, a.collider->isTrigger});
  }
  _overlapMemo.swap(_nextOverlapMemo);
  std::vector<uint64_t>& live = _live;
  live.clear();
  for (const Entry& e : entries) live.push_back(e.id);

  std::vector<PendingEvent> events;
  events.swap(_events);
  events.clear();
  auto side = [](const Contact& c) {
    return c.lowIsTrigger ? std::pair(c.low, c.high) : std::pair(c.high, c.low);
  };
  // Exits first, so a body that steps from one zone straight into the next leaves the
  // first before it enters the second.
  for (const Contact& c : _contacts) {
    if (std::binary_search(current.begin(), current.end(), c)) continue;
    const bool bothHere = std::binary_search(live.begin(), live.end(), c.low) &&
                          std::binary_search(live.begin(), live.end(), c.high);
    if (!bothHere) continue;  // one side is being destroyed: no exit
    const auto [t, o] = side(c);
    events.push_back({TriggerEvent::Exit, t, o});
  }
  for (const Contact& c : current) {
    const bool known = std::binary_search(_contacts.begin(), _contacts.end(), c);
    const auto [t, o] = side(c);
    events.push_back({known ? TriggerEvent::Stay : TriggerEvent::Enter, t, o});
  }
  _contacts.swap(current);

  // Callbacks may disable, deactivate or destroy anything: each event looks its
  // colliders up again before every call.
  for (const PendingEvent& e : events) Dispatch(e);
  events.swap(_events);  // keeps its storage for the next step
}

bool PhysicsWorld::StillLive(uint64_t triggerId, uint64_t otherId) const {
  const Collider* t = Find(triggerId);
  const Collider* o = Find(otherId);
  return t && o && !t->sceneObject().isDestroying() && !o->sceneObject().isDestroying();
}

void PhysicsWorld::Dispatch(const PendingEvent& e) {
  if (!StillLive(e.trigger, e.other)) return;
  for (const bool triggerSide : {true, false}) {
    Collider* c = Find(triggerSide ? e.trigger : e.other);
    if (!c) return;
    SceneObject& own = c->sceneObject();
    SendTo(own, e.kind, e.trigger, e.other, triggerSide);
    // A collider on a child of a body also reports to the body's object.
    c = Find(triggerSide ? e.trigger : e.other);
    if (!c) return;
    if (Rigidbody* body = c->attachedRigidbody(); body && &body->sceneObject() != &own)
      SendTo(body->sceneObject(), e.kind, e.trigger, e.other, triggerSide);
  }
}

void PhysicsWorld::SendTo(SceneObject& object, TriggerEvent kind, uint64_t triggerId, uint64_t otherId,
                          bool toTriggerSide) {
  // The object's components as they are now (one a callback adds waits for the next
  // event; one removed is no longer active and enabled). A callback that steps the
  // physics again gets a list of its own.
  const size_t mine = _sendDepth;
  if (mine == _sendLists.size()) _sendLists.emplace_back();
  _sendLists[mine].clear();
  for (const auto& owned : object.components()) _sendLists[mine].push_back(owned.get());
  ++_sendDepth;
  struct Leave {
    size_t& depth;
    ~Leave() { --depth; }
  } leave{_sendDepth};
  for (size_t k = 0; k < _sendLists[mine].size(); ++k) {
    Component* component = _sendLists[mine][k];
    if (!StillLive(triggerId, otherId)) return;
    if (!component->isActiveAndEnabled()) continue;
    Collider& argument = *Find(toTriggerSide ? otherId : triggerId);
    switch (kind) {
      case TriggerEvent::Enter:
        component->OnTriggerEnter(argument);
        break;
      case TriggerEvent::Stay:
        component->OnTriggerStay(argument);
        break;
      case TriggerEvent::Exit:
        component->OnTriggerExit(argument);
        break;
    }
  }
}

// --- Queries ---------------------------------------------------------------------------

bool PhysicsWorld::Queryable(const Collider& c, int32_t layerMask, QueryTriggers triggers) const {
  if (triggers == QueryTriggers::Ignore && c.isTrigger) return false;
  const SceneObject& o = c.sceneObject();
  return !o.isDestroying() && LayerMask::Contains(layerMask, o.layer);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask,
                                                 QueryTriggers triggers) const {
  std::vector<RaycastHit> hits;
  if (ray.direction.normalized().sqrMagnitude() == 0.0f || !Finite(ray.origin) || std::isnan(maxDistance) ||
      maxDistance < 0.0f) {
    world().log().LogWarning("Raycast ignored: the ray needs a finite origin, a direction and a distance of 0 or more");
    return hits;
  }
  for (Collider* c : _colliders) {
    if (!Queryable(*c, layerMask, triggers)) continue;
    if (const auto h = ShapeQueries::Raycast(c->cachedWorldShape(), ray, maxDistance))
      hits.push_back({c, h->point, h->normal, h->distance});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int32_t layerMask,
                                                QueryTriggers triggers) const {
  // What RaycastAll would put first: the nearest, the earliest registered among equals.
  if (ray.direction.normalized().sqrMagnitude() == 0.0f || !Finite(ray.origin) || std::isnan(maxDistance) ||
      maxDistance < 0.0f) {
    world().log().LogWarning("Raycast ignored: the ray needs a finite origin, a direction and a distance of 0 or more");
    return std::nullopt;
  }
  std::optional<RaycastHit> nearest;
  for (Collider* c : _colliders) {
    if (!Queryable(*c, layerMask, triggers)) continue;
    if (const auto h = ShapeQueries::Raycast(c->cachedWorldShape(), ray, maxDistance))
      if (!nearest || h->distance < nearest->distance) nearest = RaycastHit{c, h->point, h->normal, h->distance};
  }
  return nearest;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int32_t layerMask,
                                                   QueryTriggers triggers) const {
  std::vector<Collider*> out;
  if (!Finite(center) || !std::isfinite(radius) || radius < 0.0f) {
    world().log().LogWarning("OverlapSphere ignored: it needs a finite centre and a radius of 0 or more");
    return out;
  }
  const ColliderShape probe = ColliderShape::Round(center, center, radius);
  const Bounds probeBounds = probe.bounds();
  for (Collider* c : _colliders) {
    if (!Queryable(*c, layerMask, triggers)) continue;
    const ColliderShape& s = c->cachedWorldShape();
    if (c->cachedBounds().Intersects(probeBounds) && ShapeQueries::Overlaps(probe, s)) out.push_back(c);
  }
  return out;
}

}  // namespace engine
