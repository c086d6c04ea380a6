#pragma once
// Tween shortcuts for interface elements: fades, colours, fills, anchored
// positions and rect scale. Each tween targets the element's object, so it dies
// silently with it and Tweens' KillByTarget finds it.
//
//   UiTweens::Fade(windowGroup, 1.0f, 0.6f).OnComplete([&] { windowGroup.interactable = true; });

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Image;
class Label;
class RectTransform;

namespace UiTweens {

// Alpha of an image's or label's colour, or of a group.
Tween Fade(Image& image, float endAlpha, float duration);
Tween Fade(Label& label, float endAlpha, float duration);
Tween Fade(CanvasGroup& group, float endAlpha, float duration);
// The whole colour, alpha included.
Tween ColorTo(Image& image, Color end, float duration);
Tween FillAmount(Image& image, float end, float duration);
Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween AnchorPosX(RectTransform& rect, float end, float duration);
Tween AnchorPosY(RectTransform& rect, float end, float duration);
// The rect's x and y scale (its Transform's local scale; z is left alone).
Tween Scale(RectTransform& rect, Vector2 end, float duration);
Tween Scale(RectTransform& rect, float uniformEnd, float duration);

}  // namespace UiTweens
}  // namespace engine
