/*
 * Plays the pop when the box is enabled, polls in Update for its end, then restores the position
 * saved in Awake and checks the sell zone every frame until it reports no fruit.
 */
#include "game/orchard/SellBox.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"
#include "engine/view/SimpleAnimation.h"
#include "game/orchard/SellZone.h"

namespace game {

void SellBox::Awake() { originalPosition = transform().position(); }

void SellBox::OnEnable() {
  // Set only when playback began; otherwise Update would see a stopped animation and call
  // BeginAgain at once.
  if (animation && animation->Play()) _popping = true;
}

void SellBox::Update() {
  if (_popping && animation && !animation->isPlaying()) {
    _popping = false;
    BeginAgain();
  }
}

void SellBox::BeginAgain() {
  transform().SetPosition(originalPosition);
  StartRoutine(KeepWhileSelling());
}

engine::Routine SellBox::KeepWhileSelling() {
  for (;;) {
    const bool selling = _sellZone && _sellZone->IsThereFruit();
    sceneObject().SetActive(selling);  // hiding the box also ends this routine
    if (!selling) co_return;
    co_await engine::NextFrame();
  }
}

}  // namespace game
