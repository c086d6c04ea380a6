#pragma once
// Sends customers in: a wave at level start, one per free active slot, half a second
// apart; afterwards one whenever a slot empties or is unlocked. Never on a timer.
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

 private:
  engine::Routine ArrivalRoutine();
  void RefreshSlots();
  void SendCustomer();

  std::vector<CustomerSlot*> _customerSlots;
  CustomerManager* _customerManager = nullptr;
};

}  // namespace game
