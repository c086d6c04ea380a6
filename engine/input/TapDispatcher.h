#pragma once
// Sends pointer events to the object under the primary pointer: the ray through the
// main camera picks the nearest enabled collider, whose object's enabled components
// get OnPointerDown, OnPointerOver (each frame while over it), OnPointerUp (on the
// object it went down on) and OnTap (released over the collider it went down on).
// A scene that wants taps makes it with world.system<TapDispatcher>().

#include <cmath>
#include <cstdint>

#include "engine/core/WorldSystem.h"
#include "engine/physics/QueryTriggers.h"

namespace engine {

class Collider;
class Component;

class TapDispatcher : public WorldSystem {
 public:
  explicit TapDispatcher(World& world);
  // After physics has moved the colliders this frame.
  int order() const override { return SystemOrder::Physics + 10; }
  void OnInput() override;
  void OnFrameEnd() override { _hovered = nullptr; }
  void OnObjectDestroyed(SceneObject& object) override;

  // Which colliders the pointer can hit.
  int32_t layerMask = ~0;
  QueryTriggers triggers = QueryTriggers::Collide;
  float maxDistance = INFINITY;

  // The collider under the primary pointer this frame, from the input phase to the
  // frame end (nullptr when none or no pointer).
  Collider* hovered() const { return _hovered; }
  // The collider the pointer went down on and has not yet been released from.
  Collider* pressed() const;

 private:
  Collider* ColliderUnderPointer() const;
  void Send(SceneObject& object, void (Component::*hook)());
  void Release();

  Collider* _hovered = nullptr;
  // What the pointer went down on, by instance id: either may be gone by the release.
  uint64_t _pressedColliderId = 0;
  uint64_t _pressedObjectId = 0;
};

}  // namespace engine
