/*
 * Turns the polled pointer state into a drag. _held links the frames: a press that lands on the
 * slider sets it, each held frame moves the value, and the release clears it and reports the final
 * value.
 */
#include "game/ui/SliderDrag.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace game {

void SliderDrag::Update() {
  const auto* input = world().findSystem<engine::PointerInput>();
  // Losing the input or the slider in mid-drag drops the hold without invoking onReleased.
  if (!input || !slider || !slider->interactable) {
    _held = false;
    return;
  }
  if (input->GetMouseButtonDown(0)) _held = PressReachesTheSlider();
  if (!_held) return;
  FollowPointer();
  // The second test ends the hold when the button is found up though no release was reported in
  // this frame.
  if (input->GetMouseButtonUp(0) || !input->GetMouseButton(0)) {
    _held = false;
    onReleased.Invoke(slider->value());
  }
}

bool SliderDrag::PressReachesTheSlider() const {
  const engine::Vector2 at = world().system<engine::PointerInput>().mousePosition();
  std::vector<engine::UiRaycastResult> hits;
  world().system<engine::UiSystem>().RaycastAll(at, hits);
  if (hits.empty()) return false;
  const engine::Transform& own = slider->transform();
  // Climbs from the topmost hit through its parents, so a press on a child of the slider, such as
  // its handle, counts too.
  for (const engine::Transform* t = &hits.front().sceneObject->transform(); t; t = t->parent())
    if (t == &own) return true;
  return false;
}

void SliderDrag::FollowPointer() {
  const auto* rect = slider->GetComponent<engine::RectTransform>();
  if (!rect) return;
  const engine::Rect area = rect->screenRect();
  // Guards the division below; written this way it also turns away NaN.
  if (!(area.width > 0.0f)) return;
  const float x = world().system<engine::PointerInput>().mousePosition().x;
  // With the rect starting at x 100 and 200 wide, a pointer at 150 gives 0.25.
  slider->SetNormalizedValue((x - area.x) / area.width);
}

}  // namespace game
