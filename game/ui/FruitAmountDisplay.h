#pragma once
// The label over one basket: "count/capacity", coloured along a gradient while the
// basket is under half full, white from half full on, and breathing along the
// gradient while it is empty.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/AvailableBeverages.h"
#include "game/widgets/ColorGradient.h"

namespace engine {
class Shape;
}

namespace game {

class FruitStorage;

class FruitAmountDisplay : public engine::Component {
 public:
  ColorGradient gradient;         // position 0 empty, 1 half full
  engine::Shape* text = nullptr;  // a world label
  AvailableBeverages tankType = AvailableBeverages::Lemonade;
  float breatheDuration = 1.0f;
  engine::Ease breatheEase = engine::Ease::InOutSine;
  FruitStorage* _thisStorage = nullptr;  // set in the scene
  int32_t _currentFruit = 0;
  int32_t _maxFruit = 0;
  float currentGradientValue = 0.0f;
  engine::RoutineHandle routine;

  void Start() override;

  void DisplayRatio();
  bool IsStorageActive() const;
  bool isBreathing() const;

 private:
  engine::Routine Breathe(float duration);
  void StopBreathing();
  void SetColor(engine::Color color);

  engine::Tween _breath;
};

}  // namespace game
