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
  for (int i = 0; i < free; ++i) {
    SendCustomer();
    co_await engine::Wait(0.5);
  }
}

void NextCustomer::NextCostumer() {
  RefreshSlots();
  for (CustomerSlot* slot : _customerSlots) {
    if (!slot->isEmpty) continue;
    SendCustomer();
    return;
  }
}

void NextCustomer::SendCustomer() {
  if (!customerPooler) return;
  CustomerMovement* next = customerPooler->GetObject();
  if (!next) return;  // everyone is out; the free slot waits for the next call
  customer = next;
  next->sceneObject().SetActive(true);
  if (!_customerManager) _customerManager = world().FindObjectOfType<CustomerManager>();
  const int32_t percentage = _customerManager ? _customerManager->GetTipPercentage() : 0;
  const int32_t value = _customerManager ? _customerManager->GetTipValue() : 0;
  next->ActivateCustomer(percentage, value);
}

}  // namespace game
