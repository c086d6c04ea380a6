/*
 * Starts the slide again on each enable, wherever the last one stopped, and kills it on disable.
 */
#include "game/ui/CurtainAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

void CurtainAnimation::OnEnable() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return;
  _slide.Kill();
  // Set before the tween is made, so the slide begins here.
  rect->anchoredPosition = from;
  _slide = engine::UiTweens::AnchorPos(*rect, to, duration).SetEase(ease);
  if (hideWhenDone) _slide.OnComplete([this] { sceneObject().SetActive(false); });
}

void CurtainAnimation::OnDisable() { _slide.Kill(); }

}  // namespace game
