/*
 * Restarts the turn from startAngle to no rotation on each enable; the OutBack ease overshoots a
 * little before settling.
 */
#include "game/ui/BoardFlip.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void BoardFlip::OnEnable() {
  _flip.Kill();
  transform().SetLocalRotation(engine::Quaternion::Euler(startAngle, 0.0f, 0.0f));
  _flip =
      engine::Tweens::LocalRotate(transform(), engine::Quaternion::identity(), duration).SetEase(engine::Ease::OutBack);
}

}  // namespace game
