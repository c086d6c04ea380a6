#pragma once
// A joystick that is never touched: for worlds without a screen, such as tools
// and tests of code that only needs some joystick to hold.

#include "engine/services/joystick/IJoystick.h"

namespace engine {

class NullJoystick final : public IJoystick {
 public:
  float Horizontal() const override { return 0.0f; }
  float Vertical() const override { return 0.0f; }
  Vector2 Direction() const override { return Vector2::zero(); }
  void Show() override { _shown = true; }
  void Hide() override { _shown = false; }
  bool isShown() const override { return _shown; }
  void ResetAsReleased() override {}
  void SetBasePosition(Vector2) override {}
  void SetBaseVisible(bool) override {}
  Vector2 keyboardAxes() const override { return Vector2::zero(); }

 private:
  bool _shown = true;
};

}  // namespace engine
