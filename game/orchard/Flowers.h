#pragma once
// A flower patch that an unlock point opens: a treasure chest grows out of it,
// opens, credits the bonus shown on its label and flies a few bills to the coin counter.

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class SceneObject;
class Shape;
class Transform;
}  // namespace engine

namespace game {

class MoneyPooler;

class Flowers : public engine::Component {
 public:
  static constexpr const char* kAnimateChest = "animateChest";

  int32_t moneyToCollect = 50;
  engine::SceneObject* chest = nullptr;
  float chestSpawningTime = 0.4f;
  float chestAnimationTime = 2.1f;
  engine::Shape* bonusLabel = nullptr;
  float labelUpScaleTime = 0.15f;
  float labelDownScaleTime = 0.15f;
  int32_t moneyCountToTween = 5;
  float timeBetweenMoney = 0.08f;
  float tweenDuration = 0.6f;
  engine::Vector3 finalRotation{};

  void Awake() override;

  // A patch found open: its bonus was paid when it opened, so the label goes.
  void OpenSilently();
  // Ignored once the bonus was paid.
  void SetMoney(int32_t newMoney);
  engine::Routine MoneyTween();

  bool isOpened() const { return _opened; }

 private:
  bool _opened = false;
  MoneyPooler* _money = nullptr;
};

}  // namespace game
