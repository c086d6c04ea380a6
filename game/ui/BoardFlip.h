#pragma once
// Flips an object into view each time it is shown: it turns from edge-on
// (startAngle degrees about its own x axis) to facing the viewer.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class BoardFlip : public engine::Component {
 public:
  float startAngle = 90.0f;
  float duration = 0.6f;

  void OnEnable() override;
  void OnDisable() override { _flip.Kill(); }

 private:
  engine::Tween _flip;
};

}  // namespace game
