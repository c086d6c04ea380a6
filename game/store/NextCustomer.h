#pragma once
// Sends customers in: a wave at level start, one per free active slot, half a second
// apart; afterwards one whenever a slot empties or is unlocked. Never on a timer.
// A call that finds every customer of the pool out (a busy moment: some still walk
// out while others walk in) is kept and answered as soon as one is back in the pool,
// so a free seat never stays empty for the rest of the level.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class CustomerManager;
class CustomerMovement;
class CustomerPooler;
class CustomerSlot;

class NextCustomer : public engine::Component {
 public:
  CustomerPooler* customerPooler = nullptr;  // set in the scene
  CustomerMovement* customer = nullptr;      // the customer sent in last

  // Called once the upgrade data are applied at level start.
  void InitilizeCustomerSlots();
  // Sends one customer in when any active slot is free.
  void NextCostumer();
  void Update() override;

  // Customers asked for while the pool had none free, still to be sent.
  int32_t owedCustomers() const { return _owedCustomers; }

 private:
  engine::Routine ArrivalRoutine();
  void RefreshSlots();
  // False when the pool had nobody to send.
  bool SendCustomer();

  std::vector<CustomerSlot*> _customerSlots;
  CustomerManager* _customerManager = nullptr;
  int32_t _owedCustomers = 0;
};

}  // namespace game
