/*
 * Keeps the queue of cups in two parallel lists, one for the order and one for the slot it goes
 * to, which must change together. GenerateOrder appends to them, NextOrderNumber picks an index
 * that can be prepared now, RemoveAt takes that entry out and Requeue puts a cup back at the end.
 * An index holds only until the queue next changes. Prices, times and tank models are overwritten
 * whenever the upgrade levels are announced.
 */
#include "game/store/OrderManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "game/store/CustomerSlot.h"
#include "game/store/Station.h"
#include "game/store/TankManagement.h"

namespace game {

namespace {
bool IsBeverage(int32_t beverage) { return beverage >= 0 && beverage < kBeverageCount; }
}  // namespace

void OrderManager::Awake() {
  // The handler captures this, so OnDestroy has to drop the subscription before the object is
  // gone.
  _events.Add(world().system<EventManager>().UpgradeLevelsChanged,
              [this](const UpgradeLevels& levels) { FollowUpgradeLevels(levels); });
}

void OrderManager::OnDestroy() { _events.Clear(); }

void OrderManager::FollowUpgradeLevels(const UpgradeLevels& levels) {
  for (int32_t kind = 0; kind < kBeverageCount; ++kind) {
    const auto beverage = static_cast<AvailableBeverages>(kind);
    const GameSettings::BeverageDatas* row = levels.TankRow(beverage);
    // A beverage without a row keeps its previous price, time and tank model.
    if (!row) continue;
    SetBeveragePrice(kind, row->price);
    SetBeverageTime(beverage, row->prepareTime);
    if (TankManagement* tank = tankManagers[static_cast<size_t>(kind)]) tank->SetTankStage(levels.ofTank(beverage));
  }
}

CustomerSlot* OrderManager::CheckOrder() {
  // Searched anew on each call, so slots that have appeared since the last one are included.
  customerSlots = world().FindObjectsOfType<CustomerSlot>();
  for (CustomerSlot* slot : customerSlots)
    if (slot->orderNeeded) return slot;
  return nullptr;
}

std::shared_ptr<Order> OrderManager::GenerateOrder(CustomerSlot* customerSlot) {
  auto order = std::make_shared<Order>();
  engine::Random& random = world().random();
  const int32_t beverage = random.Range(0, std::max(_activeBeverageCount, 0));
  order->beverage = static_cast<AvailableBeverages>(beverage);
  if (beverage < static_cast<int32_t>(_sprites.size())) order->sprite = _sprites[static_cast<size_t>(beverage)];
  // The + 1 makes the maximum itself reachable: a limit of 3 gives 1 to 3 cups. A limit below 1
  // still yields one cup.
  order->count = random.Range(1, std::max(_activeMaxBeverageAmount, 1) + 1);
  // An order of 3 cups adds three entries pointing to one record, so its preparedCount is shared
  // by them all.
  for (int32_t i = 0; i < order->count; ++i) {
    orderList.push_back(order);
    orderDestinationList.push_back(customerSlot);
  }
  order->preparedCount = 0;
  return order;
}

int32_t OrderManager::NextOrderNumber() const {
  // Goes from the oldest entry but steps over blocked ones, so a dry or busy tank does not hold up
  // cups of another beverage.
  for (size_t i = 0; i < orderList.size(); ++i) {
    const TankManagement* tank = GetTankManagementScript(static_cast<int32_t>(orderList[i]->beverage));
    if (!tank) continue;
    const Station* station = tank->GetPreparePlace();
    if (station && station->isStationEmpty && station->tankManagement && !station->tankManagement->isTankempty)
      return static_cast<int32_t>(i);
  }
  return -1;
}

TankManagement* OrderManager::GetTankManagementScript(int32_t beverage) const {
  if (beverage < 0 || beverage >= static_cast<int32_t>(tankManagers.size())) return nullptr;
  return tankManagers[static_cast<size_t>(beverage)];
}

void OrderManager::MakeStationAvailableAgain(Station* station) {
  if (!station) return;
  station->isStationEmpty = true;
  station->HideTimer();
}

float OrderManager::GetBeverageTime(const Order& order) const { return GetBeverageTime(order.beverage); }

float OrderManager::GetBeverageTime(AvailableBeverages beverage) const {
  const auto index = static_cast<int32_t>(beverage);
  return IsBeverage(index) ? beverageTimes[static_cast<size_t>(index)] : -1.0f;
}

void OrderManager::SetBeverageTime(AvailableBeverages beverage, float seconds) {
  const auto index = static_cast<int32_t>(beverage);
  if (IsBeverage(index)) beverageTimes[static_cast<size_t>(index)] = seconds;
}

int32_t OrderManager::GetBeveragePrice(int32_t beverage) const {
  if (!IsBeverage(beverage)) return -1;
  // The cast drops the fraction: a base price of 5 at a multiplier of 1.5 charges 7.
  return static_cast<int32_t>(beveragePriceMultiplier *
                              static_cast<float>(beveragePrices[static_cast<size_t>(beverage)]));
}

void OrderManager::SetBeveragePrice(int32_t availableBeverages, int32_t newPrice) {
  if (IsBeverage(availableBeverages)) beveragePrices[static_cast<size_t>(availableBeverages)] = newPrice;
}

void OrderManager::MultiplyBeveragePriceMultiplier(float multiplier) {
  // Factors accumulate by multiplication, so a zero let in once would keep the price at zero
  // whatever came later.
  if (multiplier != 0.0f) beveragePriceMultiplier *= multiplier;
}

void OrderManager::RemoveAt(int32_t index) {
  // The -1 that NextOrderNumber gives for no cup ends here without touching the queue.
  if (index < 0 || index >= static_cast<int32_t>(orderList.size())) return;
  orderList.erase(orderList.begin() + index);
  orderDestinationList.erase(orderDestinationList.begin() + index);
}

void OrderManager::Requeue(std::shared_ptr<Order> order, CustomerSlot* slot) {
  orderList.push_back(std::move(order));
  orderDestinationList.push_back(slot);
}

}  // namespace game
