#pragma once
// Shows a control, such as the store's exit, only while the player is in the store.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/player/PlayerMovementCoordinator.h"

namespace game {

class ShownWhileInside : public engine::Component {
 public:
  PlayerMovementCoordinator* player = nullptr;
  engine::SceneObject* control = nullptr;

  void LateUpdate() override {
    if (player && control && control->activeSelf() != player->PlayerInside()) control->SetActive(player->PlayerInside());
  }
};

}  // namespace game
