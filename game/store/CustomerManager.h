#pragma once
// The store's customer slots: which are unlocked, unlocking a bought one, the tip
// piles' colliders, and the tip totals that furniture raises.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GameEvent.h"

namespace engine {
class SceneObject;
}

namespace game {

class NextCustomer;
struct UpgradeLevels;

class CustomerManager : public engine::Component {
 public:
  int32_t currentSlotCount = 1;                     // slots 1 .. count are unlocked
  std::vector<engine::SceneObject*> customerSlots;  // slot objects in scene order

  // Follows the bought slot count for its whole life.
  void Awake() override;
  void OnDestroy() override;

  // Exactly the first currentSlotCount slot objects active, the rest inactive.
  void RefreshSlots();
  // Unlocks slot number slotnumber (1-based), with its poof, and calls a customer for it.
  void ActivateNewSlot(int32_t slotnumber);
  // Coins can be tapped only while the player is in the store.
  void ChangeTipColliderState(bool targetActive);
  void AddTipValues(int32_t percentage, int32_t value);
  int32_t GetTipPercentage() const { return _tipPercentage; }
  int32_t GetTipValue() const { return _tipValue; }
  void SetCustomerCount(int32_t count) { currentSlotCount = count; }
  void InitilizeCustomerSlots();

 private:
  NextCustomer* FindNextCustomer();
  EventSubscriptions _events;

  NextCustomer* _nextCustomer = nullptr;
  int32_t _tipValue = 0;
  int32_t _tipPercentage = 0;
};

}  // namespace game
