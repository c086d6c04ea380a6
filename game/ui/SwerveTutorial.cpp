/*
 * Sweeps the hand with one endless tween and switches the hint's images separately. Hide and Show
 * do not touch the tween, so callers pair them with Start and Stop themselves.
 */
#include "game/ui/SwerveTutorial.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

void SwerveTutorial::StartTutorialTween() {
  _handTween.Kill();
  if (!handTransform) return;
  // Yoyo runs between the starting x and the target, so the hand must first stand at the left end:
  // -300 to 300, then back.
  handTransform->anchoredPosition.x = leftMostXPixel;
  _handTween = engine::UiTweens::AnchorPosX(*handTransform, rightMostXPixel, handPeriod)
                   .SetEase(engine::Ease::InOutSine)
                   .SetLoops(-1, engine::LoopType::Yoyo);
}

void SwerveTutorial::StopTutorialTween() { _handTween.Kill(); }

void SwerveTutorial::Hide() {
  for (engine::Image* image : images)
    if (image) image->SetEnabled(false);
}

void SwerveTutorial::Show() {
  for (engine::Image* image : images)
    if (image) image->SetEnabled(true);
}

}  // namespace game
