#pragma once
// A first level with everything bought and opened, past the tutorial: every tank
// and player upgrade at its last level, every slot and worker, every zone, all
// the furniture. The dock is open from the start.

#include <cstdint>

#include "game/core/FurnitureType.h"
#include "game/core/SaveData.h"

namespace testing_support {

inline game::SaveData EverythingDoneSave() {
  game::SaveData save;
  save.tutorialStage = game::kTutorialStageOfANewLevel;
  save.lemonadeLevel = save.strawberryLevel = save.orangeLevel = 4;
  save.customerSlotsCount = 5;
  save.workerCount = 3;
  save.playerLevel = 5;
  save.stackLimitLevel = 5;
  save.zonesOpened.fill(true);
  for (int32_t piece = 0; piece < game::kFurnitureTypeCount; ++piece)
    save.furniturePurchased.push_back(static_cast<game::FurnitureType>(piece));
  return save;
}

}  // namespace testing_support
