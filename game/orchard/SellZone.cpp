#include "game/orchard/SellZone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/view/Shape.h"
#include "game/core/EventManager.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/widgets/MoneyText.h"

namespace game {

namespace {
constexpr float kJumpHeight = 5.0f;
constexpr float kPopScale = 1.5f;
}  // namespace

void SellZone::Awake() {
  _stack = world().FindObjectOfType<FruitCollectionController>();
  if (sellBox) sellBox->SetActive(false);
}

void SellZone::OnZoneTriggered(engine::Collider*) {
  _isInSellZone = true;
  // No guard: a routine still waiting from an earlier rest carries on beside this one.
  StartRoutine(DropFruitsToZone(dropDelay));
}

void SellZone::OnZoneExit(engine::Collider*) { _isInSellZone = false; }

bool SellZone::IsThereFruit() const { return _stack && _stack->GetCollectedFruitsAmount() > 0 && _isInSellZone; }

engine::Routine SellZone::DropFruitsToZone(float delay) {
  // One wait a turn: a throw, then its payment a delay later. (Written with a
  // single suspension point in the loop: clang 14 crashes splitting the
  // two-wait form of this routine under the sanitizers.)
  bool paying = false;
  for (;;) {
    if (!paying && !_isInSellZone) {
      co_await engine::NextFrame();
      co_return;
    }
    co_await engine::Wait(delay);
    if (paying) {
      PayForThrownFruit();
      paying = false;
    } else {
      paying = ThrowLastFruit();
    }
  }
}

bool SellZone::ThrowLastFruit() {
  if (!_stack || _stack->GetCollectedFruitsAmount() == 0) return false;
  if (sellBox) sellBox->SetActive(true);
  Fruit* fruit = _stack->GetLastFruit();
  _stack->RemoveFruitFromList(fruit);
  fruit->transform().SetParent(nullptr);
  engine::SceneObject* thrown = &fruit->sceneObject();
  const engine::Vector3 landing = dropTransform ? dropTransform->position() : transform().position();
  engine::Tweens::Jump(fruit->transform(), landing, kJumpHeight, 1, timeToDropFruit).OnComplete([thrown] {
    thrown->SetActive(false);  // a pooled fruit goes back to its pool
  });
  return true;
}

void SellZone::PayForThrownFruit() {
  ++_fruitSold;
  world().system<EventManager>().OnCoinCollected(sellValue, CoinSource::Selling);
  world().system<EventManager>().FruitThrownAway.Raise();
  AddToText(static_cast<float>(sellValue));
}

void SellZone::AddToText(float newAddedAmount) {
  if (_addedAmount == 0.0f && saleLabel) saleLabel->sceneObject().SetActive(true);
  _addedAmount += newAddedAmount;
  // Halves go to the even neighbour (the default rounding mode).
  if (saleLabel) saleLabel->text = MoneyText::Gain(static_cast<int64_t>(std::nearbyint(_addedAmount)));
  textOnScreenTime = 0.0f;
}

void SellZone::Update() {
  const float duration = priceAdditionTextDisappearDuration;
  const float f = duration > 0.0f ? std::clamp(textOnScreenTime / duration, 0.0f, 1.0f) : 1.0f;
  if (textOnScreenTime < duration) {
    if (saleLabel) {
      saleLabel->color.a = 1.0f - f;
      saleLabel->transform().SetLocalScale(engine::Vector3::one() * (kPopScale * (1.0f - f)));
    }
  } else if (_addedAmount > 0.0f) {
    _addedAmount = 0.0f;
  }
  textOnScreenTime += world().time().deltaTime();
}

}  // namespace game
