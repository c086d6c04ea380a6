/*
 * Runs an endless scale tween between enabling and disabling.
 */
#include "game/ui/UIBreather.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

void UIBreather::Awake() { _rectTransform = GetComponent<engine::RectTransform>(); }

void UIBreather::OnEnable() {
  if (!_rectTransform) return;
  // The tween starts from the current scale, so resetting it keeps the pulse between 1 and
  // breathingMaxScale after every enable.
  _rectTransform->SetScale({1.0f, 1.0f});
  _breathTween.Kill();
  _breathTween = engine::UiTweens::Scale(*_rectTransform, breathingMaxScale, breathingPeriod)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIBreather::OnDisable() { _breathTween.Kill(true); }

}  // namespace game
