#include "game/ui/UpgradeUIController.h"

#include <string>

#include "engine/core/FloatText.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/UpgradeInstore.h"
#include "game/ui/MoneyText.h"

namespace game {

namespace {

void SetText(engine::Label* label, std::string_view text) {
  if (label) label->text = std::string(text);
}

void SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

// What the tank, slot and worker rows share once their labels are written: the
// last level closes the row, a step the balance does not cover is free through an ad.
// The point's progress follows the level; its indicator may show only while the
// step can be bought with coins.
void FinishStoreRow(engine::Button* button, engine::Label* price, UpgradeInstore* point, int32_t level, bool enabled,
                    bool max) {
  if (point) point->RefreshProgress(level);
  if (max) {
    SetText(price, MoneyText::kMax);
    SetInteractable(button, false);
  } else if (!enabled) {
    SetText(price, MoneyText::kFreeLabel);
  }
  if (!point) return;
  if (!max && enabled)
    point->OpenUpgradable();
  else
    point->CloseUpgradable();
}

void SetTankRow(engine::Button* button, engine::Label* levelText, engine::Label* price, engine::Label* prepTime,
                engine::Label* sellPrice, UpgradeInstore* point, int32_t level, int32_t cost, bool enabled, bool max,
                float prepSeconds, float charged) {
  SetText(levelText, "LEVEL " + std::to_string(level));
  SetText(price, MoneyText::Price(cost));
  SetText(prepTime, engine::FloatText(prepSeconds) + "s");
  SetText(sellPrice, MoneyText::Price(charged));
  SetInteractable(button, true);
  FinishStoreRow(button, price, point, level, enabled, max);
}

void SetCountRow(engine::Button* button, engine::Label* price, UpgradeInstore* point, int32_t count, int32_t cost,
                 bool enabled, bool max) {
  SetInteractable(button, true);
  SetText(price, MoneyText::Price(cost));
  FinishStoreRow(button, price, point, count, enabled, max);
}

bool SetPlayerRow(engine::Button* button, engine::Label* price, int32_t cost, bool enabled, bool max) {
  SetInteractable(button, true);
  SetText(price, enabled ? MoneyText::Price(cost) : std::string(MoneyText::kFreeLabel));
  if (!max) return enabled;
  SetInteractable(button, false);
  SetText(price, MoneyText::kMax);
  return false;
}

}  // namespace

void UpgradeUIController::SetStrawberryLevelAndCost(int32_t level, int32_t cost, bool enabled, bool max, float prepTime,
                                                    float sellPrice) {
  SetTankRow(strawberryLevelButton, strawberryLevelText, strawberryLevelPrice, strawberryPrepTime, strawberrySellPrice,
             strawberryUpgradable, level, cost, enabled, max, prepTime, sellPrice);
}

void UpgradeUIController::SetLemonadeLevelAndCost(int32_t level, int32_t cost, bool enabled, bool max, float prepTime,
                                                  float sellPrice) {
  SetTankRow(lemonadeLevelButton, lemonadeLevelText, lemonadeLevelPrice, lemonadePrepTime, lemonadeSellPrice,
             lemonadeUpgradable, level, cost, enabled, max, prepTime, sellPrice);
}

void UpgradeUIController::SetOrangeLevelAndCost(int32_t level, int32_t cost, bool enabled, bool max, float prepTime,
                                                float sellPrice) {
  SetTankRow(appleLevelButton, appleLevelText, appleLevelPrice, applePrepTime, appleSellPrice, appleUpgradable, level,
             cost, enabled, max, prepTime, sellPrice);
}

void UpgradeUIController::SetCustomerSlotCountAndCost(int32_t count, int32_t cost, bool enabled, bool max) {
  SetCountRow(customerLevelButton, customerLevelPrice, customerSlotUpgradable, count, cost, enabled, max);
}

void UpgradeUIController::SetWorkerLevelAndCount(int32_t count, int32_t cost, bool enabled, bool max) {
  SetCountRow(workerCountButton, workerPrice, workerUpgradable, count, cost, enabled, max);
}

bool UpgradeUIController::SetPlayerLevelAndCost(int32_t, int32_t cost, bool enabled, bool max) {
  return SetPlayerRow(playerUpgradeButton, playerSpeedPrice, cost, enabled, max);
}

bool UpgradeUIController::SetStackLevelAndCost(int32_t, int32_t cost, bool enabled, bool max) {
  return SetPlayerRow(stackLevelUpgradeButton, playerStackPrice, cost, enabled, max);
}

void UpgradeUIController::SetPlayerUpgradable(bool playerUpgradable) {
  if (playerUpgradableIndicator) playerUpgradableIndicator->SetActive(playerUpgradable);
}

}  // namespace game
