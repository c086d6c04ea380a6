/*
 * Throws the carried fruit into their baskets, one after another, while the player is in the zone.
 * Entering sets _isInDropZone, fixes the flight time and starts DropFruitsToZone unless a run is
 * still waiting. Each round picks a fruit with ChooseFruit and sends it off in Throw; leaving only
 * clears the flag, and the routine ends itself at its next round. Separately, upgrade levels
 * arriving by event resize the baskets.
 */
#include "game/orchard/DropZone.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventManager.h"
#include "game/orchard/Fruit.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/orchard/FruitStorage.h"

namespace game {

namespace {
constexpr float kJumpHeight = 2.0f;
constexpr int32_t kModelledCapacity = 5;  // a basket of this capacity has the modelled height
}  // namespace

void DropZone::Awake() {
  _stack = world().FindObjectOfType<FruitCollectionController>();
  _events.Add(world().system<EventManager>().UpgradeLevelsChanged,
              [this](const UpgradeLevels& levels) { FollowUpgradeLevels(levels); });
}

void DropZone::OnDestroy() { _events.Clear(); }

void DropZone::FollowUpgradeLevels(const UpgradeLevels& levels) {
  for (int32_t kind = 0; kind < kBeverageCount; ++kind) {
    const auto beverage = static_cast<AvailableBeverages>(kind);
    if (const GameSettings::BeverageDatas* row = levels.TankRow(beverage)) SetBasketStorage(beverage, row->storageSize);
  }
}

// Divides one constant by the load and holds the result within the limits: with a constant of 3
// and limits of 0.1 and 0.5, 10 fruit give 0.3, 2 give 0.5 and 60 give 0.1. An empty stack takes
// the maximum, which also avoids dividing by zero.
float DropZone::FlightTime(const GameSettings& settings, int32_t carried) {
  if (carried <= 0) return settings.maximumDropTimePerFruit;
  return std::clamp(settings.constantOverFruitAmount / static_cast<float>(carried), settings.minimumDropTimePerFruit,
                    settings.maximumDropTimePerFruit);
}

void DropZone::OnZoneTriggered(engine::Collider*) {
  _isInDropZone = true;
  if (gameSettings) dropTime = FlightTime(*gameSettings, _stack ? _stack->GetCollectedFruitsAmount() : 0);
  // After a quick exit and return the old routine may still be in its wait and will carry on; a
  // second one beside it would double the throwing rate.
  if (routineHasCompleted) StartRoutine(DropFruitsToZone(dropDelay));
}

void DropZone::OnZoneExit(engine::Collider*) { _isInDropZone = false; }

engine::Routine DropZone::DropFruitsToZone(float delay) {
  for (;;) {
    if (!_isInDropZone) {
      co_await engine::NextFrame();
      co_return;
    }
    routineHasCompleted = false;
    const int32_t carried = _stack ? _stack->GetCollectedFruitsAmount() : 0;
    if (carried > 0) {
      FruitStorage* basket = nullptr;
      Fruit* fruit = ChooseFruit(carried, basket);
      if (fruit && basket && basket->HasStorage()) {
        fruitStorage = basket;
        Throw(*fruit, *basket);
        // The amount was read before the throw, so 1 means the stack is now empty.
        if (carried == 1) world().system<EventManager>().OnFact(GameFact::StackEmptiedIntoBaskets);
      }
    }
    co_await engine::Wait(delay);
    routineHasCompleted = true;
  }
}

// When no basket has room, the loop runs out and leaves the bottom fruit with its full or missing
// basket, so the caller must test HasStorage again.
Fruit* DropZone::ChooseFruit(int32_t carried, FruitStorage*& basket) const {
  Fruit* chosen = nullptr;
  for (int32_t i = carried - 1; i >= 0; --i) {
    chosen = _stack->GetFruit(i);
    basket = chosen ? BasketOf(chosen->targetBeverage) : nullptr;
    if (basket && basket->HasStorage()) break;
  }
  return chosen;
}

void DropZone::Throw(Fruit& fruit, FruitStorage& basket) {
  _stack->RemoveFruitFromList(&fruit);
  if (engine::Rigidbody* body = fruit.body()) body->constraints = engine::RigidbodyConstraints::None;
  fruit.transform().SetParent(nullptr);
  const engine::Vector3 landing = basket.dropPoint ? basket.dropPoint->position() : basket.transform().position();
  engine::Tweens::Jump(fruit.transform(), landing, kJumpHeight, 1, dropTime).SetEase(engine::Ease::Linear);
  fruit.CloseKinematic();
  fruit.FallSpeed();
  basket.AddFruitsToStorage(fruit.transform());
}

FruitStorage* DropZone::BasketOf(AvailableBeverages kind) const {
  const auto index = static_cast<size_t>(kind);
  return index < baskets.size() ? baskets[index] : nullptr;
}

void DropZone::OpenBasket(int32_t basketIndex) {
  if (basketIndex < 0) return;
  if (FruitStorage* basket = BasketOf(static_cast<AvailableBeverages>(basketIndex)))
    basket->sceneObject().SetActive(true);
}

// The height is 1 at the modelled capacity and changes evenly from there: with 0.1 per added
// place, a storage of 8 gives 1.3 and one of 3 gives 0.8.
void DropZone::SetBasketStorage(AvailableBeverages lemonadeType, int32_t storageSize) {
  FruitStorage* basket = BasketOf(lemonadeType);
  if (!basket) return;
  basket->SetStorage(storageSize);
  const float perAdded = gameSettings ? gameSettings->yScalePerAddedStorage : 0.0f;
  const engine::Vector3 scale = basket->transform().localScale();
  basket->transform().SetLocalScale(
      {scale.x, perAdded * static_cast<float>(storageSize - kModelledCapacity) + 1.0f, scale.z});
}

}  // namespace game
