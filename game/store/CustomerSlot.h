#pragma once
// One place at the counter. A customer claims it, sits there until every cup of its
// order has come, and frees it again, which calls the next customer in. The slot's
// first child is the serving point where workers stand.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class ParticleEffect;
class Shape;
}  // namespace engine

namespace game {

class CoinCollection;
class CustomerMovement;
class NextCustomer;
class TimerBar;

class CustomerSlot : public engine::Component {
 public:
  engine::ParticleEffect* customerPoppersParticle = nullptr;  // played when a cup is paid
  engine::Shape* customerPoppersPrice = nullptr;              // the amount paid, shown for a moment
  float particleDuration = 0.8f;
  engine::ParticleEffect* poofParticle = nullptr;  // played when the slot is unlocked
  TimerBar* timerBar = nullptr;                    // progress of taking this slot's order
  engine::SceneObject* coinCollectionTransform = nullptr;

  bool isEmpty = true;       // nobody has claimed the slot
  bool orderNeeded = false;  // a seated customer waits for someone to take the order
  bool triggerDetected = false;

  void Awake() override;

  void FillSlot(CustomerMovement* currentCustomer);
  // Frees the slot and calls the next customer at once.
  void EmptySlot();
  // "+$price" over the slot with the paid-cup popper.
  void PopParticles(int32_t takenOrderPrice);
  void TakeOrder(float orderTakeTime) { StartRoutine(OrderRoutine(orderTakeTime)); }
  // Runs the slot's timer bar for the time it takes to take the order. It runs on the
  // slot, so it finishes even when whoever took the order is called away.
  engine::Routine OrderRoutine(float orderTakeTime);
  void PlayParticle();

  CustomerMovement* GetCurrentCustomer() const { return _currentCustomer; }
  CoinCollection* GetCoinCollection() const;
  // Where workers stand to serve this slot (its first child; the slot itself without one).
  engine::Transform& servingPoint() const;

 private:
  engine::Routine HidePriceAfter(float seconds);

  NextCustomer* _nextCustomer = nullptr;
  CustomerMovement* _currentCustomer = nullptr;
  engine::RoutineHandle _hidePrice;
};

}  // namespace game
