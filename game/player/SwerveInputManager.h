#pragma once
// How far the finger (or the held mouse) moved: what the trees read as swipes.

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace game {

class SwerveInputManager : public engine::Component {
 public:
  // In pixels. With a finger on the screen: the first touch's movement over the last
  // frame. With the mouse: the movement since the previous call while the button is
  // held, zero on the frames it goes down and up.
  engine::Vector2 GetDisplacement();
  void RegisterFirstInput();

 private:
  engine::Vector2 _displacement;
  engine::Vector2 _previousPosition;
};

}  // namespace game
