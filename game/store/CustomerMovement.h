#pragma once
// A customer: walks in from the pool's spawn point to the first waypoint, takes the
// last free slot it knows of, sits until its order is served, may leave a tip coin
// on the slot's pile and walks out to be parked in the pool again.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class SceneObject;
class Shape;
class Transform;
}  // namespace engine

namespace game {

class CustomerPooler;
class CustomerSlot;

class CustomerMovement : public engine::Component {
 public:
  std::vector<engine::Animator*> animators;       // body parts; bool "isWalking"
  engine::SceneObject* orderIndicator = nullptr;  // shown while an order is open
  engine::Shape* orderCountText = nullptr;        // cups still to come
  float speed = 2.0f;                             // units per second
  int32_t percentageOfGivingTips = 50;

  // Given by the pool.
  engine::Transform* waypoint = nullptr;
  engine::Transform* outWayPoint = nullptr;

  // The active slots found on activation, the claimed slot and the last walk.
  std::vector<CustomerSlot*> customerSlots;
  engine::Transform* emptyWaypoint = nullptr;
  float duration = 0.0f;
  int32_t isWalkingID = 0;
  int32_t isSittingID = 0;  // "isSitting": true from sitting down until the customer gets up to leave

  CustomerMovement();

  // Starts the walk-in of a customer just taken from the pool. The tip totals are
  // handed over by the spawner; the tip itself is worth the pile's share of the bill.
  void ActivateCustomer(int32_t tipPercentage, int32_t tipValue);
  // Leaves the store: maybe a tip, then out to the exit waypoint and back to the pool.
  void GoBackAndDie(int32_t paidAmount) { StartRoutine(GoBackRoutine(paidAmount)); }
  engine::Routine GoBackRoutine(int32_t paidAmount);

  // Faces the target at once and walks there in a straight line; returns the walk's seconds.
  float MoveDuration(engine::Transform& target, float walkSpeed);

  CustomerSlot* mySlot() const { return _mySlot; }
  int32_t tipPercentage() const { return _tipPercentage; }
  int32_t tipValue() const { return _tipValue; }

 private:
  engine::Routine WalkIn();
  void SetWalking(bool walking);
  void SetSitting(bool sitting);
  void ShowOrderIndicator(bool shown);

  CustomerSlot* _mySlot = nullptr;
  CustomerPooler* _customerPooler = nullptr;
  int32_t _tipPercentage = 0;
  int32_t _tipValue = 0;
};

}  // namespace game
