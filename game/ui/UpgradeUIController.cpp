/*
 * Writes upgrade values into the rows of the upgrade screens. The public setters choose the
 * widgets of one row and pass them to a shared helper: SetTankRow and SetCountRow both end in
 * FinishStoreRow, while SetPlayerRow serves speed and stack and reports whether a step can be
 * bought with coins. In each row the price label is settled first, because the list price is
 * derived from its text. Missing labels and buttons are skipped.
 */
#include "game/ui/UpgradeUIController.h"

#include <string>
#include <string_view>

#include "engine/core/FloatText.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/UpgradeInstore.h"
#include "game/widgets/MoneyText.h"

namespace game {

namespace {

void SetText(engine::Label* label, std::string_view text) {
  if (label) label->text = std::string(text);
}

void SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

// Beside a free offer, what the step would cost in coins; nothing otherwise.
void SetListPrice(engine::Label* listPrice, const engine::Label* price, int32_t cost) {
  // Reads the offer back from the price label, so it must run after that label has its final text.
  // With no price label the step does not count as free and the list price is blank.
  const bool free = price && price->text == MoneyText::kFreeLabel;
  SetText(listPrice, free ? MoneyText::Price(cost) : std::string());
}

// What the tank, slot and worker rows share once their labels are written: the
// last level closes the row, a step the balance does not cover is free through an ad.
// The point's progress follows the level; its indicator may show only while the
// step can be bought with coins.
void FinishStoreRow(engine::Button* button, engine::Label* price, engine::Label* listPrice, UpgradeInstore* point,
                    int32_t level, int32_t cost, bool enabled, bool max) {
  if (point) point->RefreshProgress(level);
  // The last level wins over affordability: with max set and enabled false the row reads MAX, not
  // FREE. When neither branch applies, the coin price written by the caller stays.
  if (max) {
    SetText(price, MoneyText::kMax);
    SetInteractable(button, false);
  } else if (!enabled) {
    SetText(price, MoneyText::kFreeLabel);
  }
  SetListPrice(listPrice, price, cost);
  if (!point) return;
  // A free offer leaves the button usable but closes the point's indicator, since the step is not
  // covered by coins.
  if (!max && enabled)
    point->OpenUpgradable();
  else
    point->CloseUpgradable();
}

// At level 3 with a cost of 250 that the balance does not cover, the row reads "LEVEL 3", the
// price turns to FREE, the list price shows the coin and 250, and the button stays usable.
void SetTankRow(engine::Button* button, engine::Label* levelText, engine::Label* price, engine::Label* listPrice,
                engine::Label* prepTime, engine::Label* sellPrice, UpgradeInstore* point, int32_t level, int32_t cost,
                bool enabled, bool max, float prepSeconds, float charged) {
  SetText(levelText, "LEVEL " + std::to_string(level));
  SetText(price, MoneyText::Price(cost));
  SetText(prepTime, engine::FloatText(prepSeconds) + "s");
  SetText(sellPrice, MoneyText::Price(charged));
  // FinishStoreRow can turn the button off but never on, so it is enabled here first; otherwise a
  // row once closed at its last level would stay closed when a lower level is shown.
  SetInteractable(button, true);
  FinishStoreRow(button, price, listPrice, point, level, cost, enabled, max);
}

// These rows have no level label: the count goes nowhere but to the point's progress.
void SetCountRow(engine::Button* button, engine::Label* price, engine::Label* listPrice, UpgradeInstore* point,
                 int32_t count, int32_t cost, bool enabled, bool max) {
  SetInteractable(button, true);
  SetText(price, MoneyText::Price(cost));
  FinishStoreRow(button, price, listPrice, point, count, cost, enabled, max);
}

bool SetPlayerRow(engine::Button* button, engine::Label* price, engine::Label* listPrice, engine::Label* levelText,
                  int32_t level, int32_t cost, bool enabled, bool max) {
  SetText(levelText, "LEVEL " + std::to_string(level));
  SetInteractable(button, true);
  SetText(price, enabled ? MoneyText::Price(cost) : std::string(MoneyText::kFreeLabel));
  // Comes after the price is written so that MAX replaces either the coin price or FREE.
  if (max) {
    SetInteractable(button, false);
    SetText(price, MoneyText::kMax);
  }
  SetListPrice(listPrice, price, cost);
  // True only for a step payable in coins. With enabled and max both true the row shows MAX and
  // this returns false.
  return !max && enabled;
}

// "8 → 9 m/s" while a step is left, "14 m/s" at the last.
std::string Effect(const std::string& now, const std::string& next, std::string_view unit) {
  // Compares the formatted texts, not the numbers, so two values that print alike show once. Stack
  // sizes 5 and 8 give "5 → 8 FRUIT".
  return (now == next ? now : now + " \u2192 " + next) + " " + std::string(unit);
}

}  // namespace

void UpgradeUIController::SetStrawberryLevelAndCost(int32_t level, int32_t cost, bool enabled, bool max, float prepTime,
                                                    float sellPrice) {
  SetTankRow(strawberryLevelButton, strawberryLevelText, strawberryLevelPrice, strawberryListPrice, strawberryPrepTime,
             strawberrySellPrice, strawberryUpgradable, level, cost, enabled, max, prepTime, sellPrice);
}

void UpgradeUIController::SetLemonadeLevelAndCost(int32_t level, int32_t cost, bool enabled, bool max, float prepTime,
                                                  float sellPrice) {
  SetTankRow(lemonadeLevelButton, lemonadeLevelText, lemonadeLevelPrice, lemonadeListPrice, lemonadePrepTime,
             lemonadeSellPrice, lemonadeUpgradable, level, cost, enabled, max, prepTime, sellPrice);
}

// The orange values fill the widgets named apple; there is no separate orange set here.
void UpgradeUIController::SetOrangeLevelAndCost(int32_t level, int32_t cost, bool enabled, bool max, float prepTime,
                                                float sellPrice) {
  SetTankRow(appleLevelButton, appleLevelText, appleLevelPrice, appleListPrice, applePrepTime, appleSellPrice,
             appleUpgradable, level, cost, enabled, max, prepTime, sellPrice);
}

// The count takes the place a level has in the tank rows, so the point's progress follows the
// number of slots.
void UpgradeUIController::SetCustomerSlotCountAndCost(int32_t count, int32_t cost, bool enabled, bool max) {
  SetCountRow(customerLevelButton, customerLevelPrice, customerListPrice, customerSlotUpgradable, count, cost, enabled,
              max);
}

void UpgradeUIController::SetWorkerLevelAndCount(int32_t count, int32_t cost, bool enabled, bool max) {
  SetCountRow(workerCountButton, workerPrice, workerListPrice, workerUpgradable, count, cost, enabled, max);
}

// The result matters to the caller: UIManager joins it with that of SetStackLevelAndCost to decide
// on the shared indicator.
bool UpgradeUIController::SetPlayerLevelAndCost(int32_t level, int32_t cost, bool enabled, bool max) {
  return SetPlayerRow(playerUpgradeButton, playerSpeedPrice, playerSpeedListPrice, playerSpeedLevelText, level, cost,
                      enabled, max);
}

bool UpgradeUIController::SetStackLevelAndCost(int32_t level, int32_t cost, bool enabled, bool max) {
  return SetPlayerRow(stackLevelUpgradeButton, playerStackPrice, playerStackListPrice, playerStackLevelText, level,
                      cost, enabled, max);
}

// One indicator stands for both speed and stack, so it takes the combined answer; passing one
// row's result alone would hide the other's available step.
void UpgradeUIController::SetPlayerUpgradable(bool playerUpgradable) {
  if (playerUpgradableIndicator) playerUpgradableIndicator->SetActive(playerUpgradable);
}

// At the last step the caller has to pass the same value as now and next, because max is not known
// here and equal texts are what drops the arrow.
void UpgradeUIController::SetPlayerEffects(float speedNow, float speedNext, int32_t stackNow, int32_t stackNext) {
  SetText(playerSpeedEffectText, Effect(engine::FloatText(speedNow), engine::FloatText(speedNext), "m/s"));
  SetText(playerStackEffectText, Effect(std::to_string(stackNow), std::to_string(stackNext), "FRUIT"));
}

}  // namespace game
