#pragma once
// The gate through which pointer input reaches the interface: while one is active,
// presses and releases are routed to buttons (see UiSystem); without one, no button
// hears a click. A scene makes one from a template when none exists.

#include "engine/core/Component.h"

namespace engine {

class InputDispatcher : public Component {
 public:
  // Whether the pointer is over an element that takes raycasts, on any canvas.
  bool IsPointerOverInterface() const;

  void OnEnable() override;
};

}  // namespace engine
