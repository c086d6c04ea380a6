#pragma once
// What the game asks of the on-screen joystick: two axes in -1..1, showing and
// hiding it, releasing it from code, and placing its base. The game is handed one;
// FloatingJoystick is the local backend, NullJoystick the do-nothing default.

#include "engine/core/Vector2.h"

namespace engine {

class IJoystick {
 public:
  IJoystick() = default;
  virtual ~IJoystick() = default;
  IJoystick(const IJoystick&) = delete;
  IJoystick& operator=(const IJoystick&) = delete;

  // Axes of this frame, each in -1..1; the pair never leaves the unit circle.
  virtual float Horizontal() const = 0;
  virtual float Vertical() const = 0;
  virtual Vector2 Direction() const = 0;

  // A hidden joystick takes no presses and reads zero.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool isShown() const = 0;

  // As if the finger lifted: axes zero, handle back on the base, the press forgotten.
  virtual void ResetAsReleased() = 0;

  // The base in screen pixels (origin bottom-left); used to park the idle joystick.
  virtual void SetBasePosition(Vector2 screenPoint) = 0;
  virtual void SetBaseVisible(bool visible) = 0;

  // The keys that steer it on a desktop (arrows, WASD) as axes in -1..1, read whether
  // it is shown or not: while it is hidden the keys may still mean something else.
  virtual Vector2 keyboardAxes() const = 0;
};

}  // namespace engine
