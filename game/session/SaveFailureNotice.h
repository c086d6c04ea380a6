#pragma once
// Tells the player when progress is not being kept: while the save file cannot be
// written, the notice object is shown; the game plays on, and the notice goes once
// a save succeeds again.

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class PersistentManagerRoot;

class SaveFailureNotice : public engine::Component {
 public:
  static constexpr const char* kText = "Progress is not being saved";

  // Set in the scene.
  PersistentManagerRoot* persistentManagerRoot = nullptr;
  engine::SceneObject* notice = nullptr;

  void Update() override;
};

}  // namespace game
