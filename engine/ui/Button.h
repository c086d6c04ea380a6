#pragma once
// A clickable element. Pointer clicks come through the InputDispatcher (see
// UiSystem); Click() presses it directly for tests and the autopilot. Either way
// the click only happens while the button and all its canvas groups are interactable.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Image;

enum class ClickOutcome { Clicked, NotInteractable, Inactive };

class Button : public Component {
 public:
  bool interactable = true;
  // The image that shows the button's state; the renderer tints it with tint().
  Image* targetImage = nullptr;
  Color normalColor = Color::white();
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);

  UiEvent<> onClick;

  // Active, enabled, interactable, and every canvas group above allows interaction.
  bool IsInteractable() const;
  ClickOutcome Click();

  // Held down by the pointer (pressed on it and not yet released).
  bool isPressed() const { return _pressed; }
  Color tint() const;

  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class UiSystem;
  bool _pressed = false;
};

}  // namespace engine
