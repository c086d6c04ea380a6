#pragma once
// The swipe hint: a hand that sweeps left and right over the screen while the
// player should swipe to shake a tree.

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class SwerveTutorial : public engine::Component {
 public:
  float leftMostXPixel = -300.0f;  // anchored x of the hand at each end of its sweep
  float rightMostXPixel = 300.0f;
  float handPeriod = 1.0f;  // seconds of one sweep
  engine::RectTransform* handTransform = nullptr;
  std::vector<engine::Image*> images;

  // Restarts the sweep from the left end (one sweep runs at a time).
  void StartTutorialTween();
  void StopTutorialTween();
  void Hide();
  void Show();

  bool isSweeping() const { return _handTween.IsActive(); }

 private:
  engine::Tween _handTween;
};

}  // namespace game
