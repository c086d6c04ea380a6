#pragma once
// A delivery crate in the store. Tapped, it lets out what it holds (a bought worker,
// who takes the rest place kept for it, or a bought furniture piece), puffs and goes away.
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/store/WorkerManager.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class BoxTrigger : public engine::Component {
 public:
  const engine::Template* objectToSpawn = nullptr;
  engine::SceneObject* workerManager = nullptr;  // new workers are made under it
  engine::ParticleEffect* poof = nullptr;
  float poofDuration = 0.6f;

  // A bought furniture piece waiting in the crate, instead of a worker template.
  engine::SceneObject* furnitureToSpawn = nullptr;

  void SetObjectToSpawn(const engine::Template* t) { objectToSpawn = t; }
  void SetObjectToSpawn(engine::SceneObject* piece) { furnitureToSpawn = piece; }
  void SetWorkerManagerTransform(engine::SceneObject* manager) { workerManager = manager; }
  void SetRestLocation(WorkerManager::RestLocation* rest) { _restLocation = rest; }

  void OnTap() override;
  bool opened() const { return _opened; }

 private:
  engine::Routine DestroyAfter(float seconds);

  WorkerManager::RestLocation* _restLocation = nullptr;
  bool _opened = false;
};

}  // namespace game
