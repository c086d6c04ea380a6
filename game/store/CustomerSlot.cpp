/*
 * Keeps the state of one counter place and the effects shown over it. FillSlot stores the customer
 * and raises the flags that workers act on; EmptySlot clears the claim and passes control to
 * NextCustomer. The price label and the timer bar run as routines on the slot itself, apart from
 * the worker's own routine.
 */
#include "game/store/CustomerSlot.h"

#include <string>

#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Shape.h"
#include "game/store/CoinCollection.h"
#include "game/store/NextCustomer.h"
#include "game/widgets/TimerBar.h"

namespace game {

void CustomerSlot::Awake() { _nextCustomer = world().FindObjectOfType<NextCustomer>(); }

void CustomerSlot::FillSlot(CustomerMovement* currentCustomer) {
  _currentCustomer = currentCustomer;
  isEmpty = false;
  orderNeeded = true;
  triggerDetected = true;
}

// The claim is cleared before NextCostumer is called, so the slot already counts as free during
// that call. The lookup is repeated here in case Awake found no NextCustomer.
void CustomerSlot::EmptySlot() {
  isEmpty = true;
  triggerDetected = false;
  _currentCustomer = nullptr;
  if (!_nextCustomer) _nextCustomer = world().FindObjectOfType<NextCustomer>();
  if (_nextCustomer) _nextCustomer->NextCostumer();
}

void CustomerSlot::PopParticles(int32_t takenOrderPrice) {
  if (customerPoppersPrice) customerPoppersPrice->text = "+$" + std::to_string(takenOrderPrice);
  if (customerPoppersParticle) customerPoppersParticle->Play();
  if (!customerPoppersPrice) return;
  customerPoppersPrice->sceneObject().SetActive(true);
  // A second payment while the label shows keeps it up for its own full time.
  StopRoutine(_hidePrice);
  // With 0.8 seconds, a payment at 0.0 and another at 0.5 hide the label at 1.3, not at 0.8.
  _hidePrice = StartRoutine(HidePriceAfter(particleDuration));
}

engine::Routine CustomerSlot::HidePriceAfter(float seconds) {
  co_await engine::Wait(seconds);
  if (customerPoppersPrice) customerPoppersPrice->sceneObject().SetActive(false);
}

engine::Routine CustomerSlot::OrderRoutine(float orderTakeTime) {
  if (timerBar) timerBar->Show();
  float elapsed = 0.0f;
  while (true) {
    elapsed += world().time().deltaTime();
    // A take time of zero shows a full bar instead of dividing by zero.
    if (timerBar) timerBar->SetFillAmount(orderTakeTime > 0.0f ? elapsed / orderTakeTime : 1.0f);
    co_await engine::EndOfFrame();
    // Tested after the frame's end, so the full bar gets a frame on screen before it is hidden.
    if (elapsed >= orderTakeTime) break;
  }
  if (timerBar) timerBar->Hide();
}

void CustomerSlot::PlayParticle() {
  if (poofParticle) poofParticle->Play();
}

CoinCollection* CustomerSlot::GetCoinCollection() const {
  return coinCollectionTransform ? coinCollectionTransform->GetComponent<CoinCollection>() : nullptr;
}

engine::Transform& CustomerSlot::servingPoint() const {
  engine::Transform& self = transform();
  return self.childCount() > 0 ? self.GetChild(0) : self;
}

}  // namespace game
