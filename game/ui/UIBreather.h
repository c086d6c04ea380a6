#pragma once
// Makes an interface element pulse gently while it is shown.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace game {

class UIBreather : public engine::Component {
 public:
  float breathingMaxScale = 1.1f;
  float breathingPeriod = 0.6f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::RectTransform* _rectTransform = nullptr;
  engine::Tween _breathTween;
};

}  // namespace game
