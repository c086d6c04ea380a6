/*
 * Passes the balance to each shop row and reports whether at least one is buyable with coins.
 */
#include "game/economy/FurnitureUIController.h"

#include "game/economy/BuyingFurniture.h"

namespace game {

bool FurnitureUIController::AdjustFurnitureUI(int32_t coin) {
  bool any = false;
  for (BuyingFurniture* row : _buyingFurnitureUIList)
    if (row && row->AdjustShop(coin)) any = true;  // every row is refreshed
  return any;
}

}  // namespace game
