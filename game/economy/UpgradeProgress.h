#pragma once
// The progress display of a tank's upgrade panel: a slider towards the next star,
// a star for every few levels, and a pop-up that rises when a star is earned
// during play (never at the first refresh after the level loads).

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "game/economy/StarRow.h"
#include "game/economy/TankUpgradeVisualTypes.h"

namespace engine {
class Label;
class SceneObject;
class Slider;
}  // namespace engine

namespace game {

class UpgradeProgress : public engine::Component {
 public:
  engine::Slider* progressSlider = nullptr;
  int32_t levelCountToGetAStar = 1;
  std::vector<TankUpgradeVisualTypes> _tankUpgradeVisualTypes;
  engine::SceneObject* biggerTankPop = nullptr;
  engine::Ease biggerTankPopUpEase = engine::Ease::OutBack;
  float biggernTankPopUpTime = 0.4f;
  engine::Ease biggerTankPopDownEase = engine::Ease::InQuad;
  float biggernTankPopDownTime = 0.3f;
  float fillDuration = 0.3f;
  int32_t starCount = 0;
  bool firstRun = true;
  engine::Label* biggerTankText = nullptr;
  float offsetBetweenStars = 1.0f;
  float constantY = 0.0f;
  float constantZ = 0.0f;
  bool isStarsProgressive = false;

  // The pop-up rises this far (anchored units) above its rest place.
  static constexpr float kPopUpHeight = 20.0f;

  void AdjustProgress(int32_t currentLevel);

 private:
  StarRow Row() const;
  void PopUp(int32_t earned);
};

}  // namespace game
