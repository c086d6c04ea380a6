#pragma once
// The store's order book: what a seated customer orders, the queue of cups still to
// prepare with the slot each goes to, the next cup that can be prepared right now,
// and the current preparation time and price of each beverage.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/AvailableBeverages.h"
#include "game/core/GameEvent.h"
#include "game/store/Order.h"

namespace game {

class CustomerSlot;
class Station;
class TankManagement;
struct UpgradeLevels;

class OrderManager : public engine::Component {
 public:
  std::vector<CustomerSlot*> customerSlots;  // the active slots of the last CheckOrder
  std::vector<OrderSprite> _sprites;         // order icon per beverage
  // By AvailableBeverages: the seconds one cup takes, and the base price of a cup.
  std::array<float, kBeverageCount> beverageTimes{3.0f, 3.0f, 3.0f};
  std::array<int32_t, kBeverageCount> beveragePrices{};
  float beveragePriceMultiplier = 1.0f;

  float currentLemonadeTime() const { return beverageTimes[0]; }
  float currentStrawberryTime() const { return beverageTimes[1]; }
  float currentOrangeTime() const { return beverageTimes[2]; }
  int32_t currentLemonadePrice() const { return beveragePrices[0]; }
  int32_t currentStrawberryPrice() const { return beveragePrices[1]; }
  int32_t currentOrangePrice() const { return beveragePrices[2]; }
  // The queue of cups and, entry for entry, the slot each cup goes to.
  std::vector<std::shared_ptr<Order>> orderList;
  std::vector<CustomerSlot*> orderDestinationList;
  int32_t _activeBeverageCount = 1;               // orderable beverages are 0 .. count - 1
  int32_t _activeMaxBeverageAmount = 3;           // the most cups one customer orders
  std::array<TankManagement*, 3> tankManagers{};  // by AvailableBeverages

  // Follows the upgrade levels for its whole life.
  void Awake() override;
  void OnDestroy() override;

  // The first active slot whose seated customer waits for its order to be taken.
  CustomerSlot* CheckOrder();
  // Decides and queues the order of the customer seated at the slot.
  std::shared_ptr<Order> GenerateOrder(CustomerSlot* customerSlot);
  // The queue index of the first cup whose tank has a free station and committed juice; -1 for none.
  int32_t NextOrderNumber() const;
  TankManagement* GetTankManagementScript(int32_t beverage) const;
  void MakeStationAvailableAgain(Station* station);
  // -1 for a value outside the three beverages.
  float GetBeverageTime(const Order& order) const;
  float GetBeverageTime(AvailableBeverages beverage) const;
  void SetBeverageTime(AvailableBeverages beverage, float seconds);
  // The price charged for one cup: the base price times the furniture multiplier, truncated;
  // -1 for a value outside the three beverages.
  int32_t GetBeveragePrice(int32_t beverage) const;
  void SetBeveragePrice(int32_t availableBeverages, int32_t newPrice);
  void MultiplyBeveragePriceMultiplier(float multiplier);
  void SetAvailableJuices(int32_t availableJuice) { _activeBeverageCount = availableJuice; }

  // Takes queue entry i out of both lists.
  void RemoveAt(int32_t index);
  // Puts a cup that was given up at the end of the queue.
  void Requeue(std::shared_ptr<Order> order, CustomerSlot* slot);

 private:
  // Each tank's row: the base price and preparation time of a cup, and the tank's model
  // (the tanks still hidden behind their crates are not awake, so the book hands them theirs).
  void FollowUpgradeLevels(const UpgradeLevels& levels);

  EventSubscriptions _events;
};

}  // namespace game
