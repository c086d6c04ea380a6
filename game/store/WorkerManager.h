#pragma once
// The store's workers: the rest places (one per spawn point), the workers hired at
// level start, and the delivery crate that brings a bought worker.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/core/GameEvent.h"

namespace game {

class WorkerManager : public engine::Component {
 public:
  struct RestLocation {
    engine::Transform* restPosition = nullptr;
    bool isRestEmpty = true;
  };

  std::vector<engine::Transform*> spawnpoints;
  const engine::Template* crate = nullptr;   // carries a BoxTrigger
  const engine::Template* worker = nullptr;  // carries an IndoorPlayerMovementController
  int32_t workerCount = 0;

  // Also follows the hired count for its whole life.
  void Awake() override;
  void OnDestroy() override;

  // One worker per hired count (at most one per spawn point), each holding its rest place.
  void SpawnWorkers();
  // Places a crate at a free rest place; the worker comes out when the player taps it.
  void SpawnNewWorker();
  // The first free rest place in spawn-point order.
  RestLocation* GetRestPoint();
  int32_t GetWorkerCount() const { return workerCount; }
  void SetWorkerCount(int32_t count) { workerCount = count; }

  const std::deque<RestLocation>& restLocations() const { return _restLocations; }

 private:
  std::deque<RestLocation> _restLocations;  // stable addresses: workers hold them
  EventSubscriptions _events;
};

}  // namespace game
