#pragma once
// What a store worker does on its own, and the player too while inside: takes the
// order of a waiting customer, fills the next cup that can be made at a free station,
// carries it to the customer, who pays on delivery, and rests when there is nothing
// to do. Every shared claim is taken in the frame of the decision that uses it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/tween/Tween.h"
#include "game/store/WorkerManager.h"

namespace engine {
class Animator;
class ParticleEffect;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

struct GameSettings;
struct Order;
class CustomerSlot;
class OrderManager;
class Station;
class TankManagement;

class IndoorPlayerMovementController : public engine::Component {
 public:
  enum class WorkerStates : int32_t { TakingOrder = 0, FillingOrder = 1, DeliveringOrder = 2, Idle = 3 };

  const GameSettings* gameSettings = nullptr;  // orderTakeTime
  float speed = 3.0f;
  float rotatedDegreesPerSecond = 720.0f;
  std::vector<engine::Animator*> animators;  // "isWalking", "isWorking", "walkSpeed"
  engine::ParticleEffect* idleParticle = nullptr;
  engine::Transform* workerCarryLocation = nullptr;

  OrderManager* orderManager = nullptr;
  std::shared_ptr<Order> takenOrder;
  CustomerSlot* nextCostumer = nullptr;
  int32_t isWalkingID = 0;
  int32_t isWorkingID = 0;
  float duration = 0.0f;
  engine::Quaternion targetRotation;
  bool isResting = true;
  engine::RoutineHandle restRoutine;
  WorkerManager::RestLocation* restLocation = nullptr;
  engine::SceneObject* beverage = nullptr;  // the cup in hand

  IndoorPlayerMovementController();

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // Back to work from wherever the character is (the player coming into the store).
  void SetWorkerIdle();
  void ComeBackFromRest();
  void PlayerLeavingRest() { ComeBackFromRest(); }
  void GoToRestPlace();
  void SetSpeed(float playerSpeed) { speed = playerSpeed; }
  void SetRestLocation(WorkerManager::RestLocation* newRestLocation) { restLocation = newRestLocation; }
  // Walks in a straight line, turning towards where it heads; returns the walk's seconds.
  float MoveDuration(engine::Transform& waypoint, float walkSpeed);

  WorkerStates workerState() const { return _workerState; }
  CustomerSlot* activeCostumerSlot() const { return _activeCostumerSlot; }
  Station* targetStation() const { return _targetStation; }

 private:
  void IdleCheck();
  engine::Routine TakeOrderRoutine(float orderTakeTime);
  // The next cup that can be made: claimed, filled at its station, carried to its customer.
  engine::Routine PrepareRoutine();
  // Takes the order's cup out of the queue and claims the station and the juice for it;
  // null when no cup can be made now.
  TankManagement* ClaimNextCup();
  engine::Routine FillRoutine(TankManagement* tank, Station* station);
  engine::Routine DeliverRoutine(TankManagement* tank, Station* station);
  engine::Routine RestRoutine();
  void StartPreparing() { StartRoutine(PrepareRoutine()); }
  void SetAnimatorBool(int32_t id, bool value);
  void ShowIdleParticle(bool shown);
  void Face(engine::Vector3 point);
  // A walk under way and the seconds its routine waits for it.
  struct Walk {
    engine::Tween tween;
    float seconds = 0.0f;
  };
  Walk StartWalk(engine::Transform& waypoint);
  // Ends the given walk at its waypoint, unless it is over or another walk replaced it.
  void FinishWalk(engine::Tween walk);
  float orderTakeTime() const;

  CustomerSlot* _activeCostumerSlot = nullptr;
  WorkerManager* _workerManager = nullptr;
  engine::Tween _moveTween;
  WorkerStates _workerState = WorkerStates::Idle;
  Station* _targetStation = nullptr;
  bool _restStarted = false;
  bool _fillStarted = false;  // the tank is already draining juice for the cup
};

}  // namespace game
