#pragma once
// The steps of the first-time tutorial, as stored in the save record's tutorial
// stage (-1 there: the tutorial has not begun).

#include <cstdint>

#include "game/core/SaveRanges.h"

namespace game {

enum class Stages : int32_t {
  TankCrate = 0,           // open the lemonade crate
  TankCrateJumping = 1,    // the crate jumps under an arrow
  JumpingFinished = 2,     // serve with the tank's starting juice
  JuiceFinished = 3,       // press the leave-store control
  ShowExit = 4,            // walk out through the entrance
  ShowTree = 5,            // go to the first tree
  ShakeTree = 6,           // shake it
  ShowDropZone = 7,        // drop the fruit (the entrance is blocked)
  ShowEntry = 8,           // walk back into the store
  ShowPlayerUpgrades = 9,  // open the player upgrades
  WaitUntilBridge = 10,    // free play until the first bridge opens
  ShowBridgeOne = 11,
  ShowBridgeTwo = 12,
  ShowDock = 13,  // final
};

inline constexpr int32_t kTutorialNotBegun = kTutorialNotBegunStage;

// The save reader takes stages up to this one.
static_assert(static_cast<int32_t>(Stages::ShowDock) == kLastTutorialStage, "the last stage is ShowDock");

}  // namespace game
