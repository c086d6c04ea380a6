#pragma once
// One shot the game can cut or blend to: a priority, a lens, and a pose. The pose is
// the object's own transform, or, with a follow target, the target's position plus
// the follow offset, stepped back followDistance along the camera's forward. The
// CameraBrain makes the enabled one with the highest priority live.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/services/cameras/CameraPose.h"

namespace engine {

class Transform;

class VirtualCamera : public Component {
 public:
  int32_t Priority = 10;
  float orthographicSize = 10.0f;  // half the view's height in world units
  float fieldOfView = 60.0f;       // vertical, degrees
  Vector3 followOffset;            // world space, from the target
  float followDistance = 0.0f;     // world units behind the followed point; below 0 counts as 0
  // Seconds to close almost all (99%) of a gap to the followed point; 0 follows exactly.
  float followDamping = 0.0f;

  // Non-owning; reads null once the target's object is destroyed. The camera jumps
  // to a new target at the next update, without damping.
  void SetFollow(Transform* target);
  Transform* Follow() const;

  // The pose and lens as of now (the brain updates following cameras before reading).
  CameraPose State() const;
  bool IsLive() const;

  // Moves a following camera's transform onto its follow point; the brain calls it every frame.
  void UpdateFollow(float deltaTime);
  // When it last became enabled, for breaking priority ties (later wins).
  uint64_t activationStamp() const { return _activationStamp; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Transform* _follow = nullptr;
  uint64_t _followId = 0;  // the target's object, to notice its destruction
  uint64_t _activationStamp = 0;
  bool _snapFollow = true;
  bool _warnedDistance = false;
};

}  // namespace engine
