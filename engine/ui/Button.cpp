/*
 * Turns clicks into outcomes and picks the tint, both from one interactability test. A click on an
 * active button is raised on the UiSystem's buttonTapped whether taken or not, and only a taken
 * one goes on to onClick.
 */
#include "engine/ui/Button.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(sceneObject());
}

ClickOutcome Button::Click() {
  if (!isActiveAndEnabled()) return ClickOutcome::Inactive;
  // Decided before any listener runs, so a buttonTapped listener that changes interactable does
  // not alter the outcome of this click.
  const bool taken = IsInteractable();
  if (UiSystem* ui = world().findSystem<UiSystem>()) ui->buttonTapped.Raise(*this, taken);
  if (!taken) return ClickOutcome::NotInteractable;
  onClick.Invoke();
  return ClickOutcome::Clicked;
}

Color Button::tint() const {
  if (!IsInteractable()) return disabledColor;
  return _pressed ? pressedColor : normalColor;
}

// A press held while the button goes away is dropped, so no click reaches it later.
void Button::OnDisable() {
  if (UiSystem* ui = world().findSystem<UiSystem>()) ui->Forget(*this);
}

void Button::OnDestroy() {
  if (UiSystem* ui = world().findSystem<UiSystem>()) ui->Forget(*this);
}

}  // namespace engine
