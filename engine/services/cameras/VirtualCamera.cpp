/*
 * Places a camera relative to an optional target and offers its pose to the CameraBrain. OnEnable
 * registers the camera and OnDisable removes it; in between, the brain calls UpdateFollow, which
 * moves the transform, and then State, which reads it. _snapFollow carries requests from SetFollow
 * and OnEnable to the next update, which clears it once it has placed the camera.
 */
#include "engine/services/cameras/VirtualCamera.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/services/cameras/CameraBrain.h"

namespace engine {

namespace {
// ln(100): the factor that leaves 1% of a gap after one damping time.
constexpr float kDampingRate = 4.60517019f;
}  // namespace

void VirtualCamera::SetFollow(Transform* target) {
  _follow = target;
  _followId = target ? target->sceneObject().instanceId() : 0;
  _snapFollow = true;
}

Transform* VirtualCamera::Follow() const {
  if (!_follow) return nullptr;
  // An id never comes back, so a lookup that fails means the target is gone.
  SceneObject* o = world().FindObjectById(_followId);
  return o && &o->transform() == _follow ? _follow : nullptr;
}

CameraPose VirtualCamera::State() const {
  const Transform& t = transform();
  return {t.position(), t.rotation(), orthographicSize, fieldOfView};
}

bool VirtualCamera::IsLive() const {
  const CameraBrain* brain = world().findSystem<CameraBrain>();
  return brain && brain->LiveCamera() == this;
}

void VirtualCamera::UpdateFollow(float deltaTime) {
  Transform* target = Follow();
  if (!target) {
    _follow = nullptr;
    return;
  }
  float distance = followDistance;
  // Written as a negation so that NaN fails the test too.
  if (!(distance >= 0.0f) || !std::isfinite(distance)) {
    if (!_warnedDistance) {
      world().log().LogWarning("VirtualCamera '" + sceneObject().name + "': followDistance " +
                               std::to_string(followDistance) + " is not a distance >= 0; using 0");
      _warnedDistance = true;
    }
    distance = 0.0f;
  }
  Transform& self = transform();
  const Vector3 wanted = target->position() + followOffset - self.forward() * distance;
  // Damping of 0 is handled here, so the division below never sees it.
  if (_snapFollow || !(followDamping > 0.0f)) {
    self.SetPosition(wanted);
  } else {
    // keep is the share of the gap left after this frame: with followDamping 1 and deltaTime 0.5
    // it is about exp(-2.30) = 0.1, and two such frames leave 0.01, the same as one frame of 1
    // second.
    const float keep = std::exp(-kDampingRate * deltaTime / followDamping);
    self.SetPosition(Vector3::LerpUnclamped(wanted, self.position(), keep));
  }
  _snapFollow = false;
}

void VirtualCamera::OnEnable() {
  CameraBrain& brain = world().system<CameraBrain>();
  _activationStamp = brain.NextActivationStamp();
  _snapFollow = true;
  brain.Register(*this);
}

void VirtualCamera::OnDisable() {
  if (CameraBrain* brain = world().findSystem<CameraBrain>()) brain->Unregister(*this);
}

}  // namespace engine
