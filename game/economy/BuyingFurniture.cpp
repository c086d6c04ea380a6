/*
 * Refreshes a shop row and carries out its purchase. AdjustShop compares the balance with the
 * piece's cost and sets _free, which Buy reads later to choose between a rewarded ad and coins;
 * both ways end in Purchase. Ownership is checked again there, because the reward can arrive long
 * after the last refresh.
 */
#include "game/economy/BuyingFurniture.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPlacements.h"
#include "game/core/EventManager.h"
#include "game/core/WhileAlive.h"
#include "game/economy/Furniture.h"
#include "game/economy/FurnitureManager.h"
#include "game/widgets/MoneyText.h"

namespace game {

// Standing, or bought and still in its crate: either way it is not for sale again.
bool BuyingFurniture::IsOwned(const Furniture& piece) const {
  if (piece.sceneObject().activeSelf()) return true;
  const auto* manager = world().FindObjectOfType<FurnitureManager>();
  return manager && manager->IsOwned(piece.GetFurnitureType());
}

Furniture* BuyingFurniture::Piece() const { return furniture ? furniture->GetComponent<Furniture>() : nullptr; }

bool BuyingFurniture::AdjustShop(int32_t coin) {
  const Furniture* piece = Piece();
  if (!piece) return false;
  if (IsOwned(*piece)) {
    ShowOwned();
    return false;
  }
  if (_button) _button->interactable = true;
  // A piece costing 500 is offered free at 499 coins and charged at 500.
  _free = coin < piece->GetCost();
  if (costText) costText->text = _free ? std::string(MoneyText::kFreeLabel) : MoneyText::Price(_cost);
  if (listPriceText) listPriceText->text = _free ? MoneyText::Price(_cost) : std::string();
  return !_free;
}

void BuyingFurniture::Buy() {
  if (_free) {
    AdManager::Instance(world()).ShowRewarded(AdPlacements::FurnitureRewarded,
                                              WhileAlive(*this, [](BuyingFurniture& row) { row.Purchase(0); }));
    return;
  }
  Purchase(_cost);
}

void BuyingFurniture::Purchase(int32_t cost) {
  Furniture* piece = Piece();
  if (!piece || IsOwned(*piece)) return;
  // Comes before the events, so a listener that refreshes the shop already finds the piece owned.
  piece->InitializeCrate();
  world().system<EventManager>().OnUpgradePurchased(cost, CoinSink::Furniture);
  world().system<EventManager>().PurchaseMade.Raise();
  ShowOwned();
}

void BuyingFurniture::ShowOwned() {
  if (_button) _button->sceneObject().SetActive(false);
  if (ownedText) ownedText->sceneObject().SetActive(true);
  if (listPriceText) listPriceText->text.clear();
}

}  // namespace game
