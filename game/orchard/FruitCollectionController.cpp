/*
 * Keeps the carried fruit as a list from bottom to top, where the first fruit follows
 * stackLocation and each later one follows the fruit below it. OnTriggerStay adds to the top,
 * FixedUpdate moves the column, and RemoveFruitFromList relinks it after a gap. Letting go takes
 * two calls: DropFruits gives the fruit back to physics but keeps it listed, then
 * MakeFruitsCollectibleAgain empties the list.
 */
#include "game/orchard/FruitCollectionController.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/EventManager.h"
#include "game/orchard/Fruit.h"

namespace game {

namespace {
constexpr engine::Vector3 kIndicatorLift{0.0f, 0.5f, 0.0f};

void SetConstraints(Fruit& fruit, engine::RigidbodyConstraints constraints) {
  if (engine::Rigidbody* body = fruit.body()) body->constraints = constraints;
}
}  // namespace

void FruitCollectionController::Awake() {
  _events.Add(world().system<EventManager>().UpgradeLevelsChanged, [this](const UpgradeLevels& levels) {
    if (const GameSettings::StackUpgrade* row = levels.StackRow()) SetStackLimit(row->stackLimit);
  });
}

void FruitCollectionController::OnDestroy() { _events.Clear(); }

// Runs for as long as a fruit stays in the trigger, so one that was refused because the column was
// full, or was not yet collectible, is taken later without having to leave and come back.
void FruitCollectionController::OnTriggerStay(engine::Collider& other) {
  if (!other.CompareTag("Fruit")) return;
  Fruit* fruit = other.GetComponent<Fruit>();
  if (!fruit || fruit->isCollected || !fruit->isCollectible) return;
  fruit->transform().SetParent(nullptr);
  const int32_t count = GetCollectedFruitsAmount();
  if (count >= maxCollectableFruits) return;

  fruit->OpenKinematic();
  fruit->SetPassThrough(true);
  fruit->transform().SetRotation(engine::Quaternion::identity());
  // The top is read before the new fruit is added to the list, or the fruit would follow itself.
  if (Fruit* top = GetLastFruit())
    fruit->GoAndTailTransform(&top->transform(), differenceBetweenFruits);
  else
    fruit->GoAndTailTransform(stackLocation, engine::Vector3::zero());
  _collectedFruits.push_back(fruit);
  fruit->isCollected = true;
  SetConstraints(*fruit, engine::RigidbodyConstraints::FreezeAll);
  fruit->isCollectible = false;
  world().system<EventManager>().FruitStacked.Raise();

  // The count was taken before the fruit was added, hence the one more. With the defaults the sign
  // appears at the tenth fruit, at a local height of 10 * 0.6 + 0.5 = 6.5.
  const int32_t now = count + 1;
  if (now == maxCollectableFruits && maxIndicator) {
    maxIndicator->transform().SetLocalPosition(differenceBetweenFruits * static_cast<float>(now) + kIndicatorLift);
    maxIndicator->SetActive(true);
  }
}

void FruitCollectionController::FixedUpdate() {
  // Goes from the bottom up, so each fruit aims at the place its lower neighbour has just moved
  // to.
  for (size_t i = 0; i < _collectedFruits.size(); ++i) {
    Fruit& fruit = *_collectedFruits[i];
    if (fruit.isCollected) {
      // Higher fruit gets a smaller step and trails more. With the defaults index 0 uses 0.8,
      // index 25 uses 0.7, and index 50 or above uses 0.6.
      const float slope = steepness > 0.0f ? engine::Mathf::Clamp01(static_cast<float>(i) / steepness) : 1.0f;
      fruit.TweenPosition(maxStepSize + slope * (minStepSize - maxStepSize), maxPieceSpeed, piecePlacementDuration);
    } else {
      fruit.CloseKinematic();
      SetConstraints(fruit, engine::RigidbodyConstraints::None);
    }
  }
}

Fruit* FruitCollectionController::GetLastFruit() const {
  return _collectedFruits.empty() ? nullptr : _collectedFruits.back();
}

Fruit* FruitCollectionController::GetFruit(int32_t fruitIndex) const {
  if (fruitIndex < 0 || fruitIndex >= GetCollectedFruitsAmount()) return nullptr;
  return _collectedFruits[static_cast<size_t>(fruitIndex)];
}

void FruitCollectionController::RemoveFruitFromList(Fruit* fruit) {
  const auto it = std::find(_collectedFruits.begin(), _collectedFruits.end(), fruit);
  if (it != _collectedFruits.end()) {
    const size_t index = static_cast<size_t>(it - _collectedFruits.begin());
    _collectedFruits.erase(it);
    fruit->SetPassThrough(false);
    // After the erase this index holds the fruit that was above the removed one. It alone needs a
    // new target, as those higher up still follow the same neighbour.
    if (index < _collectedFruits.size()) {
      Fruit& next = *_collectedFruits[index];
      if (index == 0)
        next.ChangeTarget(stackLocation, engine::Vector3::zero());
      else
        next.ChangeTarget(&_collectedFruits[index - 1]->transform(), differenceBetweenFruits);
    }
  }
  HideMaxIndicator();
}

void FruitCollectionController::DropFruits(bool /*isEntry*/) {
  for (auto it = _collectedFruits.rbegin(); it != _collectedFruits.rend(); ++it) {
    Fruit& fruit = **it;
    fruit.transform().SetParent(nullptr);
    SetConstraints(fruit, engine::RigidbodyConstraints::None);
    fruit.CloseKinematic();
    fruit.SetPassThrough(false);
    // Clearing this sends the fruit down the physics branch of FixedUpdate, and clearing
    // isCollectible keeps the trigger from picking it straight up again.
    fruit.isCollected = false;
    fruit.isCollectible = false;
  }
  HideMaxIndicator();
}

void FruitCollectionController::MakeFruitsCollectibleAgain() {
  // Taking from the top means no fruit has to be relinked. isCollected is not touched here, and
  // OnTriggerStay passes over fruit that still has it set, so DropFruits must come first.
  while (!_collectedFruits.empty()) {
    Fruit* top = _collectedFruits.back();
    top->isCollectible = true;
    RemoveFruitFromList(top);
  }
  _collectedFruits.clear();
}

void FruitCollectionController::SetStackLimit(int32_t stackNumber) {
  maxCollectableFruits = stackNumber;
  // A lower limit drops nothing: with 10 carried and a limit of 8, pickups stop until fewer than 8
  // are left.
  if (GetCollectedFruitsAmount() < maxCollectableFruits) HideMaxIndicator();
}

void FruitCollectionController::HideMaxIndicator() {
  if (maxIndicator) maxIndicator->SetActive(false);
}

}  // namespace game
