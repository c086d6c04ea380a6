#pragma once
// Ends the level when crossed; bound to a control or an animation event.

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/core/EventManager.h"

namespace game {

class FinishLine : public engine::Component {
 public:
  void OnLevelFinishCrossed() { world().system<EventManager>().OnLevelCompleted(); }
};

}  // namespace game
