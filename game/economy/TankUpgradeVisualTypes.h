#pragma once
// One star of a tank's upgrade panel and the pop-up text shown when it is earned.

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

struct TankUpgradeVisualTypes {
  engine::SceneObject* starToFulfill = nullptr;  // the star's image; its parent is the outline
  std::string textToDisplay;
};

}  // namespace game
