#include "game/store/TankCrate.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routines/Waits.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Renderer.h"
#include "game/store/TankManagement.h"

namespace game {

void TankCrate::OnTap() {
  if (_opened) return;  // the collider is off by now; a tap queued in the same frame changes nothing
  _opened = true;
  if (tankManagement) tankManagement->OpenTank();
  for (engine::Renderer* mesh : sceneObject().GetComponentsInChildren<engine::Renderer>(true)) mesh->visible = false;
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (poof) poof->Play();
  StartRoutine(DestroyAfterPoof(poofDuration));
}

engine::Routine TankCrate::DestroyAfterPoof(float seconds) {
  co_await engine::Wait(seconds);
  world().Destroy(sceneObject());
}

}  // namespace game
