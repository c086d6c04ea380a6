/*
 * Keeps the slot objects in step with the bought slot count. An upgrade event stores the new count
 * and RefreshSlots applies it to the whole list, while ActivateNewSlot opens a single slot and
 * prompts NextCustomer.
 */
#include "game/store/CustomerManager.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "game/store/CoinCollection.h"
#include "game/store/CustomerSlot.h"
#include "game/store/NextCustomer.h"

namespace game {

void CustomerManager::Awake() {
  // The handler captures this, so the subscription must not outlive the manager; OnDestroy clears
  // it.
  _events.Add(world().system<EventManager>().UpgradeLevelsChanged, [this](const UpgradeLevels& levels) {
    currentSlotCount = levels.of(UpgradeKind::CustomerSlots);
    RefreshSlots();
  });
}

void CustomerManager::OnDestroy() { _events.Clear(); }

NextCustomer* CustomerManager::FindNextCustomer() {
  if (!_nextCustomer) _nextCustomer = world().FindObjectOfType<NextCustomer>();
  return _nextCustomer;
}

void CustomerManager::RefreshSlots() {
  // With a count of 2, indexes 0 and 1 are active; a count beyond the list simply activates every
  // slot present.
  for (size_t i = 0; i < customerSlots.size(); ++i)
    if (customerSlots[i]) customerSlots[i]->SetActive(static_cast<int32_t>(i) < currentSlotCount);
  _nextCustomer = world().FindObjectOfType<NextCustomer>();
}

void CustomerManager::ActivateNewSlot(int32_t slotnumber) {
  // Checked before the cast below, where slot number 0 would turn into a huge index.
  if (slotnumber < 1 || slotnumber > static_cast<int32_t>(customerSlots.size())) {
    world().log().LogWarning("CustomerManager: no slot number " + std::to_string(slotnumber));
    return;
  }
  engine::SceneObject* slotObject = customerSlots[static_cast<size_t>(slotnumber - 1)];
  if (!slotObject) return;
  // currentSlotCount is not raised here, so it must cover this slot by the next RefreshSlots,
  // which would otherwise switch it off again.
  slotObject->SetActive(true);
  if (NextCustomer* next = FindNextCustomer()) next->NextCostumer();
  if (auto* slot = slotObject->GetComponent<CustomerSlot>()) slot->PlayParticle();
}

void CustomerManager::ChangeTipColliderState(bool targetActive) {
  for (engine::SceneObject* slotObject : customerSlots) {
    auto* slot = slotObject ? slotObject->GetComponent<CustomerSlot>() : nullptr;
    if (CoinCollection* pile = slot ? slot->GetCoinCollection() : nullptr) pile->ChangeColliders(targetActive);
  }
}

void CustomerManager::AddTipValues(int32_t percentage, int32_t value) {
  // The totals add up over calls, so each bonus should be passed in just once.
  _tipPercentage += percentage;
  _tipValue += value;
}

void CustomerManager::InitilizeCustomerSlots() {
  if (NextCustomer* next = FindNextCustomer()) next->InitilizeCustomerSlots();
}

}  // namespace game
