/*
 * Takes a customer through one visit. WalkIn goes to the waypoint, claims a free slot, walks there
 * and sits; GoBackRoutine may leave a tip, then stands up, walks out and hands the customer to the
 * pooler. MoveDuration starts each walk and returns its length in seconds, which the routines wait
 * out. _mySlot links the two halves: set at the claim, it later leads to the tip pile.
 */
#include "game/store/CustomerMovement.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/view/Animator.h"
#include "game/store/Coin.h"
#include "game/store/CoinCollection.h"
#include "game/store/CustomerPooler.h"
#include "game/store/CustomerSlot.h"

namespace game {

CustomerMovement::CustomerMovement()
    : isWalkingID(engine::Animator::StringToHash("isWalking")),
      isSittingID(engine::Animator::StringToHash("isSitting")) {}

void CustomerMovement::ActivateCustomer(int32_t tipPercentage, int32_t tipValue) {
  _tipPercentage = tipPercentage;
  _tipValue = tipValue;
  StartRoutine(WalkIn());
}

float CustomerMovement::MoveDuration(engine::Transform& target, float walkSpeed) {
  engine::Transform& self = transform();
  const engine::Vector3 to = target.position();
  engine::Vector3 facing = to - self.position();
  facing.y = 0.0f;
  // Height is dropped so the customer stays upright, and a near-zero direction is skipped because
  // it gives no heading to turn to.
  if (facing.sqrMagnitude() > 1e-8f) self.SetRotation(engine::Quaternion::LookRotation(facing));
  // Six units at speed 2 take 3 seconds; a speed of zero or less gives 0, so the caller does not
  // wait.
  duration = walkSpeed > 0.0f ? engine::Vector3::Distance(self.position(), to) / walkSpeed : 0.0f;
  engine::Tweens::MoveAtSpeed(self, to, walkSpeed).SetEase(engine::Ease::Linear).SetTarget(sceneObject());
  return duration;
}

engine::Routine CustomerMovement::WalkIn() {
  _customerPooler = world().FindObjectOfType<CustomerPooler>();
  customerSlots = world().FindObjectsOfType<CustomerSlot>();
  // Cleared because a customer can come back for another visit with the last one's state.
  _mySlot = nullptr;
  emptyWaypoint = nullptr;
  ShowOrderIndicator(false);

  if (waypoint) co_await engine::Wait(MoveDuration(*waypoint, speed));

  // The last free slot in scan order wins; it is claimed in this same frame.
  CustomerSlot* candidate = nullptr;
  for (CustomerSlot* slot : customerSlots)
    if (slot->isEmpty) candidate = slot;
  if (!candidate) co_return;
  // Claimed before the walk rather than on arrival, since other customers may scan the slots while
  // this one is on its way.
  candidate->isEmpty = false;
  _mySlot = candidate;
  world().system<EventManager>().CustomerSeated.Raise();
  emptyWaypoint = &candidate->transform();

  co_await engine::Wait(MoveDuration(*emptyWaypoint, speed));

  candidate->FillSlot(this);
  engine::Vector3 facing = candidate->servingPoint().position() - transform().position();
  facing.y = 0.0f;
  if (facing.sqrMagnitude() > 1e-8f) transform().SetRotation(engine::Quaternion::LookRotation(facing));
  SetWalking(false);
  SetSitting(true);
}

engine::Routine CustomerMovement::GoBackRoutine(int32_t paidAmount) {
  const int32_t draw = world().random().Range(0, 100);
  CoinCollection* pile = _mySlot ? _mySlot->GetCoinCollection() : nullptr;
  // With percentageOfGivingTips at 30, draws of 0 to 29 tip and 30 or more do not; a full pile
  // takes no tip either.
  if (draw < percentageOfGivingTips && pile && pile->IsThereCoinLeft()) {
    if (Coin* coin = pile->GetCoin()) {
      // Rounded up, so a share of 0.1 on a payment of 25 makes 2.5 into a coin worth 3, and a
      // small payment still tips at least 1.
      coin->AssignValue(static_cast<int32_t>(std::ceil(pile->GetTipPercentage() * static_cast<float>(paidAmount))));
      pile->AddCoin(coin);
    }
  }
  ShowOrderIndicator(false);
  SetSitting(false);
  co_await engine::Wait(0.5);

  SetWalking(true);
  const float walk = outWayPoint ? MoveDuration(*outWayPoint, speed) : 0.0f;
  // The extra 0.1 seconds lets the walk finish before the customer is handed back.
  co_await engine::Wait(walk + 0.1);

  _mySlot = nullptr;
  if (!_customerPooler) _customerPooler = world().FindObjectOfType<CustomerPooler>();
  if (_customerPooler) _customerPooler->ResetCostumer(*this);
}

void CustomerMovement::SetWalking(bool walking) {
  for (engine::Animator* animator : animators)
    if (animator) animator->SetBool(isWalkingID, walking);
}

void CustomerMovement::SetSitting(bool sitting) {
  for (engine::Animator* animator : animators)
    if (animator) animator->SetBool(isSittingID, sitting);
}

void CustomerMovement::ShowOrderIndicator(bool shown) {
  if (orderIndicator) orderIndicator->SetActive(shown);
}

}  // namespace game
