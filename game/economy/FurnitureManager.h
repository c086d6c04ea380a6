#pragma once
// The store's furniture: which pieces stand at the session's start, which are
// owned (standing, or bought and still in their crate), whether all are, and the
// shop window's refresh with the indicator on the shop's button.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/FurnitureType.h"

namespace engine {
class SceneObject;
}

namespace game {

class Furniture;
class FurnitureUIController;

class FurnitureManager : public engine::Component {
 public:
  std::vector<Furniture*> furnitureList;
  FurnitureUIController* _furnitureUIController = nullptr;
  engine::SceneObject* shopUpgradeIndicator = nullptr;  // something can be bought with coins
  std::vector<FurnitureType> activeFurnitureList;

  // Every piece takes the common price factor; the saved ones come to stand.
  void InitializeFurniture(const std::vector<FurnitureType>& furnitureTypes);
  // The owned types, with every standing piece picked up; the same list each time.
  const std::vector<FurnitureType>& GetActiveFurnitureList();
  void AddFurnitureToActiveFurnitureList(FurnitureType furnitureType);
  bool AreAllFurniturePurchased();
  bool IsOwned(FurnitureType furnitureType) const;
  void RefreshFurnitureUI(int32_t saveDataCoin);
  FurnitureUIController* GetFurnitureUIController() const { return _furnitureUIController; }
};

}  // namespace game
