/*
 * Opening and closing share one growth tween and one cached backdrop. Either way the running tween
 * is killed first, so a quick reopen starts cleanly from zero and a closed window is not scaled
 * further.
 */
#include "game/ui/OpenWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventManager.h"
#include "game/ui/Background.h"

namespace game {

Background* OpenWindow::FindBackground() {
  // The search starts at the window's parent because the backdrop is its sibling. Nothing found
  // leaves _background null, so the next call searches again.
  if (!_background && windowToOpen) {
    engine::Transform* parent = windowToOpen->transform().parent();
    const engine::SceneObject& holder = parent ? parent->sceneObject() : *windowToOpen;
    _background = holder.GetComponentInChildren<Background>(true);
  }
  return _background;
}

void OpenWindow::OpenTheWindow() {
  if (!windowToOpen) return;
  _grow.Kill();
  // Zeroed before activation, so the window never appears at its old size.
  windowToOpen->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  windowToOpen->SetActive(true);
  if (Background* background = FindBackground()) background->OpenBackgroundWithFade(tweenDuration);
  _grow = engine::Tweens::Scale(windowToOpen->transform(), 1.0f, tweenDuration).SetEase(easeType);
  // Adds nothing; the session's refresh makes the window show current prices.
  world().system<EventManager>().OnCoinCollected(0);
}

void OpenWindow::CloseTheWindow() {
  _grow.Kill();
  if (windowToOpen) windowToOpen->SetActive(false);
  if (Background* background = FindBackground()) background->Close();
}

}  // namespace game
