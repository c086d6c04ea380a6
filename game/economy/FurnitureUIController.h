#pragma once
// The furniture shop window's content: one row per piece.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class BuyingFurniture;

class FurnitureUIController : public engine::Component {
 public:
  std::vector<BuyingFurniture*> _buyingFurnitureUIList;

  // Refreshes every row; true when any of them can be bought with coins.
  bool AdjustFurnitureUI(int32_t coin);
};

}  // namespace game
