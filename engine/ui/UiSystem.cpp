/*
 * Orders canvases, gathers raycast hits front first, and turns a press and release of the pointer
 * into a click on one button. The pending press lives in _pressed and is mirrored by a flag on the
 * button; ReleasePress clears both together. Forget and OnObjectDestroyed use it so that _pressed
 * does not outlive its button.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputDispatcher.h"

namespace engine {

InputDispatcher* UiSystem::dispatcher() const {
  for (InputDispatcher* d : world().FindObjectsOfType<InputDispatcher>())
    if (d->enabled()) return d;
  return nullptr;
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> canvases = world().FindObjectsOfType<Canvas>();
  std::erase_if(canvases, [](const Canvas* c) { return !c->enabled(); });
  // The sort must be stable: canvases with equal sortingOrder keep the order in which the world
  // listed them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

void UiSystem::RaycastAll(Vector2 screenPoint, std::vector<UiRaycastResult>& results) {
  results.clear();
  const std::vector<Canvas*> canvases = CanvasesInDrawOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    for (GraphicRaycaster* r : (*it)->sceneObject().GetComponents<GraphicRaycaster>()) r->Raycast(screenPoint, results);
}

Vector2 UiSystem::pointerPosition() const {
  const PointerInput* input = world().findSystem<PointerInput>();
  if (!input) return {};
  return input->touchCount() > 0 ? input->GetTouch(0).position : input->mousePosition();
}

bool UiSystem::IsPointerOverInterface() {
  const PointerInput* input = world().findSystem<PointerInput>();
  // Between touches a phone points at nothing, whatever the last position was.
  if (!input || !input->pointerPresent() || !dispatcher()) return false;
  RaycastAll(pointerPosition(), _hits);
  return !_hits.empty();
}

// The front-most hit decides: a button behind another element is covered by it.
Button* UiSystem::ButtonUnder(Vector2 screenPoint) {
  // _hits is a shared buffer that IsPointerOverInterface refills too, so its contents last only
  // until the next query.
  RaycastAll(screenPoint, _hits);
  if (_hits.empty()) return nullptr;
  // The search goes up the hierarchy, so hitting a graphic nested in a button, such as its label,
  // still finds the button.
  return _hits.front().sceneObject->GetComponentInParent<Button>();
}

void UiSystem::ReleasePress() {
  if (_pressed) _pressed->_pressed = false;
  _pressed = nullptr;
}

void UiSystem::OnInput() {
  const PointerInput* input = world().findSystem<PointerInput>();
  if (!input || !dispatcher()) {
    // Losing the input or the dispatcher in mid-press drops the press, so a later release cannot
    // complete a click.
    ReleasePress();
    return;
  }
  const Vector2 point = input->mousePosition();
  // A tap fed between two frames goes down and up in the same frame: press first.
  if (input->GetMouseButtonDown(0)) {
    ReleasePress();
    _pressed = ButtonUnder(point);
    if (_pressed) _pressed->_pressed = true;
  }
  if (input->GetMouseButtonUp(0)) {
    // Kept in a local because ReleasePress clears _pressed; the press is thus over before any
    // callback runs.
    Button* pressed = _pressed;
    ReleasePress();
    // The release is tested afresh, so sliding off the button, or something covering it meanwhile,
    // cancels the click.
    if (pressed && ButtonUnder(point) == pressed) {
      // Read once before the signal, so the value reported and the decision to invoke onClick
      // agree even if a listener changes the button's state.
      const bool taken = pressed->IsInteractable();
      buttonTapped.Raise(*pressed, taken);
      if (taken) pressed->onClick.Invoke();
    }
  }
}

void UiSystem::Forget(const Button& button) {
  if (_pressed == &button) ReleasePress();
}

void UiSystem::OnObjectDestroyed(SceneObject& object) {
  if (_pressed && &_pressed->sceneObject() == &object) ReleasePress();
}

}  // namespace engine
