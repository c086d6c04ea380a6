/*
 * Keeps running totals in memory and copies each changed total into the player's record. Game
 * events subscribed in OnEnable lead to the Total... methods, which raise a counter and pass a
 * small setter to Record. The record is written from the counters and not read back here, so
 * SetAchievementsValue has to load the saved totals before counting starts. If several managers
 * exist, the one that registered last in Awake does the event counting.
 */
#include "game/economy/AchievementManagerSingleton.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "game/core/RecordKeeper.h"
#include "game/core/SaturatingMath.h"
#include "game/core/SaveSystem.h"
#include "game/core/SingletonRegistry.h"

namespace game {

AchievementManagerSingleton* AchievementManagerSingleton::Instance(engine::World& world) {
  // The cast relies on Awake storing an object of this class under the same type key.
  return static_cast<AchievementManagerSingleton*>(
      world.system<SingletonRegistry>().Get(typeid(AchievementManagerSingleton)));
}

void AchievementManagerSingleton::Awake() {
  world().system<SingletonRegistry>().Set(typeid(AchievementManagerSingleton), this);
}

void AchievementManagerSingleton::Start() {}

void AchievementManagerSingleton::OnEnable() {
  EventManager& events = world().system<EventManager>();
  // Only the level's instance counts (the last one made), as if each fact called it.
  const auto counting = [this] { return Instance(world()) == this; };
  // The check runs at each event, not at subscription, so an older manager falls silent as soon as
  // a newer one registers.
  _events.Add(events.FruitStored, [this, counting](int32_t kind) {
    if (counting()) TotalFruitCollected(kind);
  });
  _events.Add(events.CupTaken, [this, counting](int32_t kind) {
    if (counting()) TotalFruitJuiceSold(kind);
  });
  _events.Add(events.CustomerSeated, [this, counting] {
    if (counting()) TotalCustomerCame();
  });
  _events.Add(events.FruitThrownAway, [this, counting] {
    if (counting()) TotalTrashedFruit();
  });
  _events.Add(events.SpentOnUpgrade, [this, counting](int32_t cost) {
    if (counting()) TotalMoneySpend(cost);
  });
}

// The handlers capture this, so they must not stay subscribed once the component is disabled.
void AchievementManagerSingleton::OnDisable() { _events.Clear(); }

// Replaces the counters in memory only. If a fruit were counted before this ran, a saved total of
// 40 would be overwritten with 1.
void AchievementManagerSingleton::SetAchievementsValue(int32_t fruitCollected0, int32_t juiceSold0,
                                                       int32_t fruitCollected1, int32_t juiceSold1,
                                                       int32_t fruitCollected2, int32_t juiceSold2,
                                                       int32_t customerCame, int32_t moneyMade, int32_t moneySpend,
                                                       int32_t fruitTrashed) {
  // The arguments alternate collected and sold, so 5, 2, 7, 3, 9, 4 gives collected {5, 7, 9} and
  // sold {2, 3, 4}.
  _totalFruitCollected = {fruitCollected0, fruitCollected1, fruitCollected2};
  _totalFruitJuiceSold = {juiceSold0, juiceSold1, juiceSold2};
  _totalCustomerCame = customerCame;
  _totalMoneyMade = moneyMade;
  _totalMoneySpend = moneySpend;
  _totalFruitTrashed = fruitTrashed;
}

// A failed change loses nothing in memory: the counter keeps its new value, and the next
// successful change of that field stores the full total.
template <class Change>
void AchievementManagerSingleton::Record(Change change) {
  // The manager's counter is the authority for its field: it goes over what the record held.
  if (!world().system<RecordKeeper>().Change(change))
    world().log().LogWarning("AchievementManagerSingleton: no boot object, the count is not saved");
}

// Has to pass before the index is cast to size_t, where -1 would become a huge position outside
// the arrays. The what argument names the calling method in the warning.
bool AchievementManagerSingleton::FruitIndexOk(int32_t fruitIndex, const char* what) {
  if (fruitIndex >= 0 && fruitIndex < static_cast<int32_t>(kFruitKindCount)) return true;
  world().log().LogWarning(std::string("AchievementManagerSingleton.") + what + ": fruit index " +
                           std::to_string(fruitIndex) + " is not a fruit kind; not counted");
  return false;
}

void AchievementManagerSingleton::TotalFruitCollected(int32_t fruitIndex) {
  if (!FruitIndexOk(fruitIndex, "TotalFruitCollected")) return;
  const auto i = static_cast<size_t>(fruitIndex);
  _totalFruitCollected[i] = SaturatingAdd(_totalFruitCollected[i], 1);
  // Assigns the whole total instead of adding 1 to the record, so the field matches the counter
  // even after a missed save.
  Record([&](SaveData& d) { d.totalFruitCollected[i] = _totalFruitCollected[i]; });
}

void AchievementManagerSingleton::TotalFruitJuiceSold(int32_t fruitIndex) {
  if (!FruitIndexOk(fruitIndex, "TotalFruitJuiceSold")) return;
  const auto i = static_cast<size_t>(fruitIndex);
  _totalFruitJuiceSold[i] = SaturatingAdd(_totalFruitJuiceSold[i], 1);
  Record([&](SaveData& d) { d.totalFruitJuiceSold[i] = _totalFruitJuiceSold[i]; });
}

void AchievementManagerSingleton::TotalCustomerCame() {
  _totalCustomerCame = SaturatingAdd(_totalCustomerCame, 1);
  Record([&](SaveData& d) { d.totalCustomerCame = _totalCustomerCame; });
}

void AchievementManagerSingleton::TotalMoneyMade(int32_t coin) {
  _totalMoneyMade = SaturatingAdd(_totalMoneyMade, coin);
  Record([&](SaveData& d) { d.totalMoneyMade = _totalMoneyMade; });
}

// Fed by SpentOnUpgrade with the cost of each purchase; a cost of 0 leaves the total as it was but
// still goes through Record.
void AchievementManagerSingleton::TotalMoneySpend(int32_t coin) {
  _totalMoneySpend = SaturatingAdd(_totalMoneySpend, coin);
  Record([&](SaveData& d) { d.totalMoneySpend = _totalMoneySpend; });
  world().log().Log("total:" + std::to_string(_totalMoneySpend));
}

void AchievementManagerSingleton::TotalTrashedFruit() {
  _totalFruitTrashed = SaturatingAdd(_totalFruitTrashed, 1);
  Record([&](SaveData& d) { d.totalTrashedFruit = _totalFruitTrashed; });
  world().log().Log("total:" + std::to_string(_totalFruitTrashed));
}

}  // namespace game
