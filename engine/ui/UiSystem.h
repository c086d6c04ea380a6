#pragma once
// The interface's part of the frame: while an InputDispatcher is active it turns
// the primary pointer's press and release into button clicks (a press and a
// release over the same button is a click), and it answers what lies under the
// pointer across every canvas. Renderers take the canvases from it in draw order.

#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

class Button;
class Canvas;
class InputDispatcher;

class UiSystem : public WorldSystem {
 public:
  explicit UiSystem(World& world) : WorldSystem(world) {}
  int order() const override { return SystemOrder::Interface; }
  void OnInput() override;
  void OnObjectDestroyed(SceneObject& object) override;

  // The first active and enabled dispatcher (nullptr: the interface gets no input).
  InputDispatcher* dispatcher() const;

  // Clears results, then fills it with the hits of every raycaster, front first: the
  // canvas drawn last first, reverse draw order within each canvas.
  void RaycastAll(Vector2 screenPoint, std::vector<UiRaycastResult>& results);
  // Whether the pointer is over an element that takes raycasts. False with no pointer
  // on the screen, and without a dispatcher, since the interface then takes no input
  // and gameplay may use the touch.
  bool IsPointerOverInterface();
  // The first touch when the screen is touched, else the mouse.
  Vector2 pointerPosition() const;

  // Enabled canvases of active objects, back first: by sorting order, then creation order.
  std::vector<Canvas*> CanvasesInDrawOrder() const;

  // The button the pointer went down on and has not released (nullptr when none).
  Button* pressedButton() const { return _pressed; }
  // Called by a button that goes away, so a pending press never reaches it.
  void Forget(const Button& button);
  // Every tap on a button, by the pointer or through Button::Click, just before its
  // click: taken (true) or refused because the button was not interactable (false).
  Signal<const Button&, bool> buttonTapped;

 private:
  Button* ButtonUnder(Vector2 screenPoint);
  void ReleasePress();

  Button* _pressed = nullptr;
  std::vector<UiRaycastResult> _hits;
};

}  // namespace engine
