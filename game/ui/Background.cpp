/*
 * Fades a window's backdrop in and hides it on closing. Start or the first opening, whichever
 * comes first, records the image's own colour, and each opening starts from that colour at zero
 * alpha.
 */
#include "game/ui/Background.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

void Background::TakeOriginalColor() {
  // Taken once: after a fade the image holds the dimming colour instead of its own.
  if (_hasOriginalColor) return;
  if (auto* image = GetComponent<engine::Image>()) {
    _originalColor = image->color;
    _hasOriginalColor = true;
  }
}

void Background::OpenBackgroundWithFade(float duration) {
  // A backdrop kept hidden until its first opening has not started yet.
  TakeOriginalColor();
  auto* image = GetComponent<engine::Image>();
  if (!image) return;
  _fade.Kill();
  image->color = _originalColor.WithAlpha(0.0f);
  sceneObject().SetActive(true);
  _fade = engine::UiTweens::ColorTo(*image, finalColorForAppearing, duration);
}

void Background::Close() {
  _fade.Kill();
  sceneObject().SetActive(false);
}

}  // namespace game
