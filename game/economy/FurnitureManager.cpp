/*
 * Tracks ownership through one list of types, activeFurnitureList. Purchases add to it at once,
 * while pieces already standing are picked up when GetActiveFurnitureList runs, so IsOwned alone
 * may not know them yet.
 */
#include "game/economy/FurnitureManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/economy/Furniture.h"
#include "game/economy/FurnitureUIController.h"

namespace game {

void FurnitureManager::InitializeFurniture(const std::vector<FurnitureType>& furnitureTypes) {
  for (Furniture* piece : furnitureList) {
    if (!piece) continue;
    // Set before the piece is activated, because its OnEnable applies the factor at that moment.
    piece->SetBeveragePriceMultiplier(Furniture::kPriceMultiplier);
    // A type listed twice finds its piece standing already: its effect runs once.
    if (std::find(furnitureTypes.begin(), furnitureTypes.end(), piece->GetFurnitureType()) != furnitureTypes.end())
      piece->sceneObject().SetActive(true);
  }
}

const std::vector<FurnitureType>& FurnitureManager::GetActiveFurnitureList() {
  // The IsOwned test keeps repeated calls from listing a standing piece twice.
  for (Furniture* piece : furnitureList)
    if (piece && piece->sceneObject().activeSelf() && !IsOwned(piece->GetFurnitureType()))
      activeFurnitureList.push_back(piece->GetFurnitureType());
  return activeFurnitureList;
}

void FurnitureManager::AddFurnitureToActiveFurnitureList(FurnitureType furnitureType) {
  activeFurnitureList.push_back(furnitureType);
}

bool FurnitureManager::IsOwned(FurnitureType furnitureType) const {
  return std::find(activeFurnitureList.begin(), activeFurnitureList.end(), furnitureType) != activeFurnitureList.end();
}

// Compares counts, not types, so an empty furnitureList gives true.
bool FurnitureManager::AreAllFurniturePurchased() {
  // The pieces standing since the session's start count before anything is bought.
  return GetActiveFurnitureList().size() >= furnitureList.size();
}

void FurnitureManager::RefreshFurnitureUI(int32_t saveDataCoin) {
  // Without a controller nothing is buyable and the indicator is hidden.
  const bool buyable = _furnitureUIController && _furnitureUIController->AdjustFurnitureUI(saveDataCoin);
  if (shopUpgradeIndicator) shopUpgradeIndicator->SetActive(buyable);
}

}  // namespace game
