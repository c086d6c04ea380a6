#pragma once
// The level label of the HUD, with the slider of how far the level has come
// (driven by the exploration as zones and the dock open).

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace game {

class LevelProgressUI : public engine::Component {
 public:
  engine::Slider* slider = nullptr;
  engine::Label* levelNumberTextField = nullptr;

  void SetLevelNumber(int32_t levelNumber) {
    if (levelNumberTextField) levelNumberTextField->text = std::to_string(levelNumber);
  }
  void SetSliderValuePercent(float percent) {
    if (slider) slider->SetValue(percent);
  }
};

}  // namespace game
