#pragma once
// How far the finger (or the held mouse) moved: what the trees read as swipes. On a
// desktop the left and right keys swipe too.

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {
class IJoystick;
}

namespace game {

class SwerveInputManager : public engine::Component {
 public:
  // The keys come through the joystick they steer; none: the pointer alone swipes.
  engine::IJoystick* joystick = nullptr;
  // How long, in pixels, a swipe made with a key reads.
  float keySwipePixels = 60.0f;

  void Update() override;

  // In pixels. With a finger on the screen: the first touch's movement over the last
  // frame. With the mouse: the movement since the previous call while the button is
  // held, zero on the frames it goes down and up. When the pointer has not moved and
  // the joystick is hidden (a tree is shaken), a left or right key pressed since the
  // previous call, or held now, reads as a swipe of keySwipePixels that way.
  engine::Vector2 GetDisplacement();
  void RegisterFirstInput();

 private:
  engine::Vector2 PointerDisplacement();
  // -1 for left, 1 for right, 0 for neither (or both, or while the keys steer).
  float KeySide() const;

  engine::Vector2 _displacement;
  engine::Vector2 _previousPosition;
  float _heldSide = 0.0f;     // the key side held at the last frame
  float _pressedSide = 0.0f;  // a side pressed since the last reading, 0 for none
};

}  // namespace game
