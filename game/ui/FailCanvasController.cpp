/*
 * Sets or fades the fail screen's opacity and passes a retry press on to the event manager.
 */
#include "game/ui/FailCanvasController.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventManager.h"

namespace game {

void FailCanvasController::SetAlpha(float alpha) {
  if (failCanvasGroup) failCanvasGroup->SetAlpha(alpha);
}

void FailCanvasController::Appear() {
  if (failCanvasGroup) engine::UiTweens::Fade(*failCanvasGroup, 1.0f, fadeInDuration);
}

void FailCanvasController::OnRetryClicked() {
  if (!failCanvasGroup || !failCanvasGroup->interactable) return;
  // Cleared before the event goes out, so a second press fails the check above.
  failCanvasGroup->interactable = false;
  world().system<EventManager>().OnRetryClicked();
}

}  // namespace game
