/*
 * Turns a fill ratio into blend shape weights and an ice position, between the two end points that
 * Awake records, and offers the first usable station of this model.
 */
#include "game/store/Tank.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/view/SimpleAnimation.h"
#include "engine/view/SkinnedMesh.h"
#include "game/store/Station.h"

namespace game {

namespace {
constexpr const char* kIceClip = "Ice";
}

void Tank::Awake() {
  if (iceParent) {
    _iceParentStartPos = iceParent->position();
    _iceParentEndPos = _iceParentStartPos - iceDropDifference;
  }
}

void Tank::StartAnimation() {
  if (lemonadeAnimation) lemonadeAnimation->SetEnabled(true);
  if (iceAnimation) iceAnimation->SetEnabled(true);
}

void Tank::StopAnimation() {
  if (lemonadeAnimation) lemonadeAnimation->SetEnabled(false);
  if (iceAnimation) iceAnimation->SetEnabled(false);
}

void Tank::SetIceSpeed(float animationSpeed) {
  if (!iceAnimation) return;
  if (engine::AnimationClip* clip = iceAnimation->GetClip(kIceClip)) clip->speed = animationSpeed;
}

void Tank::SetTankEmptiness(float ratio) {
  if (juiceRenderer && juiceRenderer->blendShapeCount() >= 2) {
    // Shape 0 covers the upper half of the tank and shape 1 the lower: a ratio of 0.75 gives
    // weights 50 and 0, 0.25 gives 100 and 50.
    juiceRenderer->SetBlendShapeWeight(0, ratio > 0.5f ? (1.0f - ratio) * 200.0f : 100.0f);
    juiceRenderer->SetBlendShapeWeight(1, ratio > 0.5f ? 0.0f : (0.5f - ratio) * 200.0f);
  }
  if (ices.empty()) return;
  for (engine::SkinnedMesh* ice : ices)
    if (ice && ice->blendShapeCount() >= 1) ice->SetBlendShapeWeight(0, (1.0f - ratio) * 100.0f);
  if (iceParent) {
    // Held within 0 to 1, so a ratio of 1.2 leaves the ice at its start and -0.1 at its end.
    const float t = std::clamp(1.0f - ratio, 0.0f, 1.0f);
    iceParent->SetPosition(_iceParentStartPos + (_iceParentEndPos - _iceParentStartPos) * t);
  }
}

// The hierarchy check also rules out stations whose own switch is on but whose parent is hidden.
Station* Tank::GetAvailableStation() const {
  for (Station* station : prepareStations)
    if (station && station->sceneObject().activeInHierarchy() && station->isStationEmpty) return station;
  return nullptr;
}

}  // namespace game
