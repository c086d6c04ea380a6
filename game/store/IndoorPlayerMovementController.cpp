/*
 * Runs a store character as a small state machine. Update decides only while the state is Idle and
 * starts a routine that takes an order, prepares a cup or rests. Those routines walk by tween,
 * wait out the walk's seconds, then act, and set the state back to Idle when done. The state,
 * takenOrder, _activeCostumerSlot, _targetStation and _fillStarted together record what the
 * character holds, and OnDisable reads them to hand unfinished work back. They must therefore
 * match the real claims at every wait.
 */
#include "game/store/IndoorPlayerMovementController.h"

#include <string>

#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/view/Animator.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Shape.h"
#include "game/core/EventManager.h"
#include "game/core/GameSettings.h"
#include "game/store/CustomerMovement.h"
#include "game/store/CustomerSlot.h"
#include "game/store/OrderManager.h"
#include "game/store/Station.h"
#include "game/store/TankManagement.h"

namespace game {

namespace {
// Drops the height, so that facing turns the character about the vertical axis without tilting it.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
}  // namespace

IndoorPlayerMovementController::IndoorPlayerMovementController()
    : isWalkingID(engine::Animator::StringToHash("isWalking")),
      isWorkingID(engine::Animator::StringToHash("isWorking")) {}

void IndoorPlayerMovementController::Awake() {
  if (!orderManager) orderManager = world().FindObjectOfType<OrderManager>();
  _workerManager = world().FindObjectOfType<WorkerManager>();
}

float IndoorPlayerMovementController::orderTakeTime() const {
  return gameSettings ? gameSettings->orderTakeTime : 5.0f;
}

void IndoorPlayerMovementController::Update() {
  if (_workerState == WorkerStates::Idle) IdleCheck();
}

// Waiting customers come before cups. An empty order list leads straight to rest; a list with
// orders goes to StartPreparing, where ClaimNextCup may still choose rest if no cup can be made
// now.
void IndoorPlayerMovementController::IdleCheck() {
  if (!orderManager) return;
  CustomerSlot* slot = orderManager->CheckOrder();
  _activeCostumerSlot = slot;
  if (slot) {
    ComeBackFromRest();
    StartRoutine(TakeOrderRoutine(orderTakeTime()));
  } else if (orderManager->orderList.empty()) {
    GoToRestPlace();
  } else {
    StartPreparing();
  }
}

// Replaces any walk under way. While delivering, the character turns towards the slot rather than
// the serving point it walks to, so the state and _activeCostumerSlot must be set before this is
// called.
float IndoorPlayerMovementController::MoveDuration(engine::Transform& waypoint, float walkSpeed) {
  _moveTween.Kill();
  engine::Transform& self = transform();
  const engine::Vector3 to = waypoint.position();
  const engine::Vector3 facing = _workerState == WorkerStates::DeliveringOrder && _activeCostumerSlot
                                     ? _activeCostumerSlot->transform().position()
                                     : to;
  const engine::Vector3 direction = Flat(facing - self.position());
  // Below about 0.0001 units there is no usable direction, so the present rotation is kept.
  if (direction.sqrMagnitude() > 1e-8f)
    targetRotation = engine::Quaternion::LookRotation(direction);
  else
    targetRotation = self.rotation();
  _moveTween = engine::Tweens::MoveAtSpeed(self, to, walkSpeed)
                   .SetEase(engine::Ease::Linear)
                   .SetId(sceneObject().instanceId())
                   .SetTarget(sceneObject());
  _moveTween.OnUpdate([this] {
    // At 720 degrees per second and a frame of 0.02 seconds, the turn advances by at most 14.4
    // degrees.
    const float step = rotatedDegreesPerSecond * world().time().deltaTime();
    transform().SetRotation(engine::Quaternion::RotateTowards(transform().rotation(), targetRotation, step));
  });
  // Six units at speed 3 give 2 seconds. A speed of zero or less gives 0, so the caller's wait
  // does not divide by zero.
  duration = walkSpeed > 0.0f ? engine::Vector3::Distance(self.position(), to) / walkSpeed : 0.0f;
  return duration;
}

// Hands the routine its own handle to this walk, because _moveTween may refer to a later walk by
// the time the wait ends.
IndoorPlayerMovementController::Walk IndoorPlayerMovementController::StartWalk(engine::Transform& waypoint) {
  const float seconds = MoveDuration(waypoint, speed);
  return {_moveTween, seconds};
}

void IndoorPlayerMovementController::FinishWalk(engine::Tween walk) {
  // The walk ends in this frame anyway; ending it here keeps its last turn from
  // writing over the pose the routine sets next. A walk that was killed or replaced
  // meanwhile is left alone: completing a newer one would jump the character to its end.
  if (walk.IsActive()) walk.Complete();
}

void IndoorPlayerMovementController::Face(engine::Vector3 point) {
  const engine::Vector3 direction = Flat(point - transform().position());
  if (direction.sqrMagnitude() > 1e-8f) transform().SetRotation(engine::Quaternion::LookRotation(direction));
}

// Clearing orderNeeded before the walk claims the customer for this worker; OnDisable raises it
// again if the worker is disabled while still in TakingOrder.
engine::Routine IndoorPlayerMovementController::TakeOrderRoutine(float takeTime) {
  CustomerSlot* slot = _activeCostumerSlot;
  _workerState = WorkerStates::TakingOrder;
  slot->orderNeeded = false;
  SetAnimatorBool(isWalkingID, true);
  const Walk toSlot = StartWalk(slot->servingPoint());
  co_await engine::Wait(toSlot.seconds);
  FinishWalk(toSlot.tween);

  const engine::Vector3 towards = Flat(slot->transform().position() - transform().position());
  if (towards.sqrMagnitude() > 1e-8f)
    engine::Tweens::Rotate(transform(), engine::Quaternion::LookRotation(towards), 0.1f)
        .SetId(sceneObject().instanceId())
        .SetTarget(sceneObject());
  SetAnimatorBool(isWalkingID, false);
  SetAnimatorBool(isWorkingID, true);
  // The slot's bar and this routine each count the same takeTime, so neither depends on the other
  // to finish.
  slot->TakeOrder(takeTime);
  co_await engine::Wait(takeTime);

  SetAnimatorBool(isWorkingID, false);
  // There is no wait from here to the end of the routine. If another customer is waiting, the
  // state stays Idle and the next Update takes that order; otherwise a cup is started at once.
  _workerState = WorkerStates::Idle;
  std::shared_ptr<Order> order = orderManager->GenerateOrder(slot);
  if (CustomerMovement* customer = slot->GetCurrentCustomer()) {
    if (customer->orderIndicator) {
      if (auto* icon = customer->orderIndicator->GetComponent<engine::Shape>()) {
        icon->color = order->sprite.color;
        icon->text = order->sprite.name;
      }
      customer->orderIndicator->SetActive(true);
    }
    if (customer->orderCountText) customer->orderCountText->text = std::to_string(order->count);
  }
  world().system<EventManager>().OnFact(GameFact::OrderTaken);
  nextCostumer = orderManager->CheckOrder();
  if (!nextCostumer) StartPreparing();
}

// The tank and station are kept as locals and passed on, so both later steps work on the pair
// claimed here.
engine::Routine IndoorPlayerMovementController::PrepareRoutine() {
  TankManagement* tank = ClaimNextCup();
  if (!tank) co_return;
  Station* station = _targetStation;
  co_await FillRoutine(tank, station);
  co_await DeliverRoutine(tank, station);
}

// Makes all claims without a wait in between, so no other routine can run between choosing a cup
// and reserving what it needs. An index of -1 means nothing can be made now: the state returns to
// Idle, so Update keeps checking during the rest.
TankManagement* IndoorPlayerMovementController::ClaimNextCup() {
  _workerState = WorkerStates::FillingOrder;
  const int32_t index = orderManager->NextOrderNumber();
  if (index == -1) {
    _workerState = WorkerStates::Idle;
    GoToRestPlace();
    return nullptr;
  }
  ComeBackFromRest();
  // The order and its slot sit at the same index in two lists, and both must be read before
  // RemoveAt makes that index stale.
  takenOrder = orderManager->orderList[static_cast<size_t>(index)];
  _activeCostumerSlot = orderManager->orderDestinationList[static_cast<size_t>(index)];
  orderManager->RemoveAt(index);
  for (engine::Animator* animator : animators)
    if (animator) animator->SetFloat("walkSpeed", 1.0f);
  SetAnimatorBool(isWalkingID, true);
  TankManagement* tank = orderManager->GetTankManagementScript(static_cast<int32_t>(takenOrder->beverage));
  Station* station = tank->GetPreparePlace();
  _targetStation = station;
  // Until this flag is set, a disabled worker gives the reservation made below back through
  // ReleaseCup.
  _fillStarted = false;
  station->isStationEmpty = false;
  tank->ReserveCup();
  return tank;
}

engine::Routine IndoorPlayerMovementController::FillRoutine(TankManagement* tank, Station* station) {
  const Walk toStation = StartWalk(station->transform());
  co_await engine::Wait(toStation.seconds);
  FinishWalk(toStation.tween);

  SetAnimatorBool(isWalkingID, false);
  SetAnimatorBool(isWorkingID, true);
  // The point lies one unit along negative z from the character, so it faces that fixed world
  // direction at any station.
  Face(transform().position() + engine::Vector3{0.0f, 0.0f, -1.0f});
  const float time = orderManager->GetBeverageTime(*takenOrder);
  // From here on the juice counts as spent: OnDisable returns the cup to its pool instead of
  // releasing the reservation.
  _fillStarted = true;
  beverage = tank->TakeJuiceFromTank(time, workerCarryLocation ? *workerCarryLocation : transform(), station);
  co_await engine::Wait(time);
}

engine::Routine IndoorPlayerMovementController::DeliverRoutine(TankManagement* tank, Station* station) {
  SetAnimatorBool(isWorkingID, false);
  SetAnimatorBool(isWalkingID, true);
  world().system<EventManager>().CupTaken.Raise(static_cast<int32_t>(takenOrder->beverage));
  // Set before StartWalk, because MoveDuration picks the facing by this state. The station is
  // given up right after, which is why the delivering case in OnDisable leaves the station alone.
  _workerState = WorkerStates::DeliveringOrder;
  orderManager->MakeStationAvailableAgain(station);
  CustomerSlot* slot = _activeCostumerSlot;
  const Walk toCustomer = StartWalk(slot->servingPoint());
  co_await engine::Wait(toCustomer.seconds);
  FinishWalk(toCustomer.tween);

  if (beverage) tank->ReturnToBeveragePooler(beverage);
  beverage = nullptr;
  Face(slot->transform().position());
  SetAnimatorBool(isWalkingID, false);
  // Moving the order out empties takenOrder, so OnDisable can no longer requeue a cup that has
  // been handed over.
  std::shared_ptr<Order> order = std::move(takenOrder);
  order->preparedCount += 1;
  CustomerMovement* customer = slot->GetCurrentCustomer();
  if (customer && customer->orderCountText)
    customer->orderCountText->text = std::to_string(order->count - order->preparedCount);
  world().system<EventManager>().OnFact(GameFact::CupDelivered);
  world().system<EventManager>().CupHandedOver.Raise(transform().position());
  _workerState = WorkerStates::Idle;

  const int32_t beverageIndex = static_cast<int32_t>(order->beverage);
  // Each cup earns its price below, the last one included. For an order of 3 at price 10, the
  // first two cups only pay 10 each; the third also sends the customer off with 30 as the bill.
  // GoBackAndDie comes before EmptySlot, since EmptySlot forgets the customer and calls the next
  // one in.
  if (order->preparedCount == order->count) {
    if (customer) customer->GoBackAndDie(order->count * orderManager->GetBeveragePrice(beverageIndex));
    slot->EmptySlot();
  }
  const int32_t price = orderManager->GetBeveragePrice(beverageIndex);
  world().system<EventManager>().OnCoinCollected(price, CoinSource::Cup);
  slot->PopParticles(price);
  world().log().Log("Cup price: " + std::to_string(price));
}

void IndoorPlayerMovementController::GoToRestPlace() {
  // Already resting: the rest routine under way stays the one that ComeBackFromRest stops.
  if (isResting) return;
  // A rest routine from an earlier rest may still be held in the handle; it is stopped before the
  // handle is overwritten.
  if (_restStarted) StopRoutine(restRoutine);
  _restStarted = true;
  restRoutine = StartRoutine(RestRoutine());
}

engine::Routine IndoorPlayerMovementController::RestRoutine() {
  isResting = true;
  restLocation = _workerManager ? _workerManager->GetRestPoint() : nullptr;
  SetAnimatorBool(isWalkingID, true);
  SetAnimatorBool(isWorkingID, false);
  if (!restLocation || !restLocation->restPosition) co_return;
  restLocation->isRestEmpty = false;
  const Walk toRest = StartWalk(*restLocation->restPosition);
  co_await engine::Wait(toRest.seconds);
  // ComeBackFromRest clears isResting, so a rest called off during the walk must not set the
  // resting pose or show the particle.
  if (!isResting) co_return;
  FinishWalk(toRest.tween);
  SetAnimatorBool(isWalkingID, false);
  transform().SetRotation(engine::Quaternion::identity());
  ShowIdleParticle(true);
}

// Clearing isResting is what lets GoToRestPlace start a new rest later. The pointer is dropped
// once the place is marked empty, so a second call cannot free a place that someone else has
// claimed since.
void IndoorPlayerMovementController::ComeBackFromRest() {
  isResting = false;
  if (_restStarted) {
    world().system<engine::TweenManager>().KillById(std::to_string(sceneObject().instanceId()));
    StopRoutine(restRoutine);
  }
  if (restLocation) {
    restLocation->isRestEmpty = true;
    restLocation = nullptr;
  }
  ShowIdleParticle(false);
}

// GoToRestPlace returns at once while isResting is true, so the flag is cleared first to force a
// fresh walk to a rest point.
void IndoorPlayerMovementController::SetWorkerIdle() {
  _workerState = WorkerStates::Idle;
  ShowIdleParticle(true);
  isResting = false;
  GoToRestPlace();
}

// Undoes the claims that belong to the current state, so that another worker can pick up the work.
// Delivering: the cup goes to its pool and the order back to the queue. Filling: the station is
// freed as well. Taking: the customer asks again. preparedCount is untouched, so a requeued order
// still owes the same number of cups. When the object is being destroyed, nothing is handed back.
void IndoorPlayerMovementController::OnDisable() {
  _moveTween.Kill();
  if (!sceneObject().isDestroying() && orderManager) {
    switch (_workerState) {
      case WorkerStates::DeliveringOrder:
        if (TankManagement* tank =
                takenOrder ? orderManager->GetTankManagementScript(static_cast<int32_t>(takenOrder->beverage))
                           : nullptr;
            tank && beverage)
          tank->ReturnToBeveragePooler(beverage);
        beverage = nullptr;
        if (takenOrder) orderManager->Requeue(std::move(takenOrder), _activeCostumerSlot);
        break;
      case WorkerStates::FillingOrder:
        if (takenOrder) {
          TankManagement* tank = orderManager->GetTankManagementScript(static_cast<int32_t>(takenOrder->beverage));
          // Juice not yet drawn goes back to the tank's committed level; a cup being
          // filled goes back to the pool, its juice spent.
          if (tank && !_fillStarted)
            tank->ReleaseCup();
          else if (tank && beverage)
            tank->ReturnToBeveragePooler(beverage);
          beverage = nullptr;
          orderManager->Requeue(std::move(takenOrder), _activeCostumerSlot);
          orderManager->MakeStationAvailableAgain(_targetStation);
        }
        break;
      case WorkerStates::TakingOrder:
        if (_activeCostumerSlot) _activeCostumerSlot->orderNeeded = true;
        break;
      case WorkerStates::Idle:
        break;
    }
  }
  ShowIdleParticle(false);
  if (idleParticle) idleParticle->Stop();
  SetAnimatorBool(isWorkingID, false);
  // Stops the waiting routines, which would otherwise go on acting on an order and station already
  // handed back.
  StopAllRoutines();
}

void IndoorPlayerMovementController::SetAnimatorBool(int32_t id, bool value) {
  for (engine::Animator* animator : animators)
    if (animator) animator->SetBool(id, value);
}

void IndoorPlayerMovementController::ShowIdleParticle(bool shown) {
  if (!idleParticle) return;
  idleParticle->sceneObject().SetActive(shown);
  if (shown)
    idleParticle->Play();
  else
    idleParticle->Stop();
}

}  // namespace game
