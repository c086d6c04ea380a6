/*
 * Wraps single properties of interface elements in a getter and a setter and passes them to
 * Tweens::To with an end value and a duration. No start value is handed over; the getter is the
 * source of the current one. Pointers are captured by value, so the lambdas keep nothing of the
 * call's own stack frame.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

// The getters and setters hold plain pointers to the element: safe, because each
// tween targets the element's object and dies with it.
namespace engine::UiTweens {

namespace {
// Serves both the image and the label overload, since it needs only what Graphic offers.
Tween FadeGraphic(Graphic& g, float endAlpha, float duration) {
  Graphic* p = &g;
  return Tweens::To(
      g.sceneObject(), [p] { return p->alpha(); }, [p](float a) { p->SetAlpha(a); }, endAlpha, duration);
}
}  // namespace

Tween Fade(Image& image, float endAlpha, float duration) { return FadeGraphic(image, endAlpha, duration); }
Tween Fade(Label& label, float endAlpha, float duration) { return FadeGraphic(label, endAlpha, duration); }

Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
  CanvasGroup* p = &group;
  return Tweens::To(
      group.sceneObject(), [p] { return p->alpha(); }, [p](float a) { p->SetAlpha(a); }, endAlpha, duration);
}

// Each step writes all channels, so a Fade running on the same image would compete with it for the
// alpha.
Tween ColorTo(Image& image, Color end, float duration) {
  Image* p = &image;
  return Tweens::To(
      image.sceneObject(), [p] { return p->color; }, [p](Color c) { p->color = c; }, end, duration);
}

Tween FillAmount(Image& image, float end, float duration) {
  Image* p = &image;
  return Tweens::To(
      image.sceneObject(), [p] { return p->fillAmount(); }, [p](float f) { p->SetFillAmount(f); }, end, duration);
}

Tween AnchorPos(RectTransform& rect, Vector2 end, float duration) {
  RectTransform* p = &rect;
  return Tweens::To(
      rect.sceneObject(), [p] { return p->anchoredPosition; }, [p](Vector2 v) { p->anchoredPosition = v; }, end,
      duration);
}

// The setter touches x alone, so an AnchorPosY tween can run alongside: from (0, 40) with end 100
// the element arrives at (100, 40).
Tween AnchorPosX(RectTransform& rect, float end, float duration) {
  RectTransform* p = &rect;
  return Tweens::To(
      rect.sceneObject(), [p] { return p->anchoredPosition.x; }, [p](float x) { p->anchoredPosition.x = x; }, end,
      duration);
}

Tween AnchorPosY(RectTransform& rect, float end, float duration) {
  RectTransform* p = &rect;
  return Tweens::To(
      rect.sceneObject(), [p] { return p->anchoredPosition.y; }, [p](float y) { p->anchoredPosition.y = y; }, end,
      duration);
}

// SetScale rereads the Transform's z at each step, so a z changed during the tween is kept.
Tween Scale(RectTransform& rect, Vector2 end, float duration) {
  RectTransform* p = &rect;
  return Tweens::To(
      rect.sceneObject(), [p] { return p->scale(); }, [p](Vector2 s) { p->SetScale(s); }, end, duration);
}

// Both axes get the same signed end value: an element mirrored at (-1, 1) and scaled to 1.5 ends
// at (1.5, 1.5), no longer mirrored.
Tween Scale(RectTransform& rect, float uniformEnd, float duration) {
  return Scale(rect, Vector2(uniformEnd, uniformEnd), duration);
}

}  // namespace engine::UiTweens
