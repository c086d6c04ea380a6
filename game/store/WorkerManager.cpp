/*
 * Places workers at rest locations, either directly in SpawnWorkers or through a crate that
 * SpawnNewWorker hands the worker object and its spot. Both mark the spot as taken. Pointers to
 * the entries of _restLocations are handed out, so adding entries after Awake could move them and
 * leave those pointers dangling.
 */
#include "game/store/WorkerManager.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "game/store/BoxTrigger.h"
#include "game/store/IndoorPlayerMovementController.h"

namespace game {

void WorkerManager::Awake() {
  for (engine::Transform* point : spawnpoints) _restLocations.push_back({point, true});
  _events.Add(world().system<EventManager>().UpgradeLevelsChanged,
              [this](const UpgradeLevels& levels) { workerCount = levels.of(UpgradeKind::Workers); });
}

void WorkerManager::OnDestroy() { _events.Clear(); }

void WorkerManager::SpawnWorkers() {
  world().log().Log("Worker count: " + std::to_string(workerCount));
  if (!worker) return;
  // Capped by the places to rest: a count of 5 with 3 spawn points makes 3 workers.
  const int32_t count = std::min<int32_t>(workerCount, static_cast<int32_t>(_restLocations.size()));
  for (int32_t i = 0; i < count; ++i) {
    RestLocation& rest = _restLocations[static_cast<size_t>(i)];
    if (!rest.restPosition) continue;
    engine::SceneObject& made =
        world().Instantiate(*worker, rest.restPosition->position(), engine::Quaternion::identity(), &transform());
    if (auto* controller = made.GetComponent<IndoorPlayerMovementController>()) controller->SetRestLocation(&rest);
    rest.isRestEmpty = false;
  }
}

void WorkerManager::SpawnNewWorker() {
  RestLocation* rest = GetRestPoint();
  if (!rest || !rest->restPosition || !crate) return;
  engine::SceneObject& made =
      world().Instantiate(*crate, rest->restPosition->position(), engine::Quaternion::identity(), &transform());
  if (auto* box = made.GetComponent<BoxTrigger>()) {
    box->SetWorkerManagerTransform(&sceneObject());
    box->SetObjectToSpawn(worker);
    box->SetRestLocation(rest);
  }
  // Taken as soon as the crate stands, before any worker comes out, so the next call picks another
  // spot.
  rest->isRestEmpty = false;
}

WorkerManager::RestLocation* WorkerManager::GetRestPoint() {
  for (RestLocation& rest : _restLocations)
    if (rest.isRestEmpty) return &rest;
  return nullptr;
}

}  // namespace game
