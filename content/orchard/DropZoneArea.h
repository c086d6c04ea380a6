#pragma once
// The drop zone beside the store with its three baskets (strawberry and orange
// closed until their bridges open) and the labels that show how full they are.

#include "game/core/GameSettings.h"

namespace engine {
class World;
}

namespace game {
class DropZone;
class FruitAmountDisplayController;
}  // namespace game

namespace content {

struct DropZoneArea {
  game::DropZone* dropZone = nullptr;
  game::FruitAmountDisplayController* storageLabels = nullptr;
};

DropZoneArea BuildDropZoneArea(engine::World& world, const game::GameSettings& settings);

}  // namespace content
