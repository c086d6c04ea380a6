/*
 * Fills free seats with customers taken from a pool. The opening wave in ArrivalRoutine and later
 * calls to NextCostumer both go through SendCustomer, and both add to the same debt counter when
 * it fails; Update pays that debt off as customers return. The wave counts the slot list, so
 * InitilizeCustomerSlots refreshes it before starting the routine.
 */
#include "game/store/NextCustomer.h"

#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "game/store/CustomerManager.h"
#include "game/store/CustomerMovement.h"
#include "game/store/CustomerPooler.h"
#include "game/store/CustomerSlot.h"

namespace game {

void NextCustomer::RefreshSlots() { _customerSlots = world().FindObjectsOfType<CustomerSlot>(); }

void NextCustomer::InitilizeCustomerSlots() {
  _customerManager = world().FindObjectOfType<CustomerManager>();
  RefreshSlots();
  StartRoutine(ArrivalRoutine());
}

engine::Routine NextCustomer::ArrivalRoutine() {
  int free = 0;
  for (CustomerSlot* slot : _customerSlots)
    if (slot->isEmpty) ++free;
  // The number is settled before the first wait, so seats filled or freed meanwhile do not change
  // the wave. Three free slots call SendCustomer at about 0, 0.5 and 1 second.
  for (int i = 0; i < free; ++i) {
    if (!SendCustomer()) ++_owedCustomers;
    co_await engine::Wait(0.5);
  }
}

void NextCustomer::NextCostumer() {
  RefreshSlots();
  for (CustomerSlot* slot : _customerSlots) {
    if (!slot->isEmpty) continue;
    if (!SendCustomer()) ++_owedCustomers;
    return;
  }
}

void NextCustomer::Update() {
  // Checked every frame, but only while a customer is owed: the pool is searched then.
  while (_owedCustomers > 0 && SendCustomer()) --_owedCustomers;
}

bool NextCustomer::SendCustomer() {
  if (!customerPooler) return true;  // nobody to send, ever: nothing to keep
  CustomerMovement* next = customerPooler->GetObject();
  if (!next) return false;  // everyone is out; sent once one is back
  customer = next;
  next->sceneObject().SetActive(true);
  // Looked up again if still unset; with no manager both tip figures are 0.
  if (!_customerManager) _customerManager = world().FindObjectOfType<CustomerManager>();
  const int32_t percentage = _customerManager ? _customerManager->GetTipPercentage() : 0;
  const int32_t value = _customerManager ? _customerManager->GetTipValue() : 0;
  next->ActivateCustomer(percentage, value);
  return true;
}

}  // namespace game
