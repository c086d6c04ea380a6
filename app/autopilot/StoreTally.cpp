#include "app/autopilot/StoreTally.h"

#include "app/autopilot/AutopilotCounters.h"
#include "app/autopilot/StoreSight.h"
#include "game/store/CoinCollection.h"
#include "game/store/CustomerSlot.h"
#include "game/store/IndoorPlayerMovementController.h"

namespace app {

void StoreTally::Observe(const StoreSight& sight, AutopilotCounters& counters) {
  using States = game::IndoorPlayerMovementController::WorkerStates;
  if (sight.sessionId() != _sessionId) {  // a new level scene: nothing seen before counts
    _sessionId = sight.sessionId();
    _characters.clear();
    _seated.clear();
    _pileValues.clear();
  }
  // A cup is handed over when a character that kept working goes from carrying it to idle
  // (one called away while carrying loses the cup, and is disabled meanwhile).
  std::unordered_map<uint64_t, Seen> characters;
  for (const game::IndoorPlayerMovementController* c : sight.characters()) {
    const Seen now{static_cast<int32_t>(c->workerState()), c->isActiveAndEnabled()};
    if (auto it = _characters.find(c->instanceId()); it != _characters.end() && it->second.enabled && now.enabled &&
                                       it->second.state == static_cast<int32_t>(States::DeliveringOrder) &&
                                       now.state == static_cast<int32_t>(States::Idle))
      counters.Add("cupsServed");
    characters[c->instanceId()] = now;
  }
  _characters = std::move(characters);

  // A customer is served when the slot lets it go; only the last cup does that.
  std::unordered_map<uint64_t, bool> seated;
  for (const game::CustomerSlot* slot : sight.slots()) {
    const bool now = slot->GetCurrentCustomer() != nullptr;
    if (auto it = _seated.find(slot->instanceId()); it != _seated.end() && it->second && !now) counters.Add("customersServed");
    seated[slot->instanceId()] = now;
  }
  _seated = std::move(seated);

  // Piles empty only when picked up.
  std::unordered_map<uint64_t, int32_t> values;
  for (const game::CoinCollection* pile : sight.piles()) {
    const int32_t now = pile->value();
    if (auto it = _pileValues.find(pile->instanceId()); it != _pileValues.end() && it->second > 0 && now == 0)
      counters.Add("tipsCollected", it->second);
    values[pile->instanceId()] = now;
  }
  _pileValues = std::move(values);
}

}  // namespace app
