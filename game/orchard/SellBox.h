#pragma once
// The box of the sell zone. It pops up with the first throw; once its pop has
// played out it stays only while the player keeps selling, then hides.

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class SimpleAnimation;
}

namespace game {

class SellZone;

class SellBox : public engine::Component {
 public:
  engine::Vector3 originalPosition;
  SellZone* _sellZone = nullptr;
  // The box's pop; when it ends the box begins watching the zone again.
  engine::SimpleAnimation* animation = nullptr;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void BeginAgain();

 private:
  engine::Routine KeepWhileSelling();

  bool _popping = false;
};

}  // namespace game
