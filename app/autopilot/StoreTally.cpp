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
    _characters.Clear();
    _seated.Clear();
    _pileValues.Clear();
  }
  // A cup is handed over when a character that kept working goes from carrying it to idle
  // (one called away while carrying loses the cup, and is disabled meanwhile).
  _charactersNow.Clear();
  for (const game::IndoorPlayerMovementController* c : sight.characters()) {
    const Seen now{static_cast<int32_t>(c->workerState()), c->isActiveAndEnabled()};
    if (const Seen* before = _characters.Find(c->instanceId()); before && before->enabled && now.enabled &&
                                                                 before->state == static_cast<int32_t>(States::DeliveringOrder) &&
                                                                 now.state == static_cast<int32_t>(States::Idle))
      counters.Add("cupsServed");
    _charactersNow.Put(c->instanceId(), now);
  }
  _charactersNow.Seal();
  std::swap(_characters, _charactersNow);

  // A customer is served when the slot lets it go; only the last cup does that.
  _seatedNow.Clear();
  for (const game::CustomerSlot* slot : sight.slots()) {
    const bool now = slot->GetCurrentCustomer() != nullptr;
    if (const bool* before = _seated.Find(slot->instanceId()); before && *before && !now) counters.Add("customersServed");
    _seatedNow.Put(slot->instanceId(), now);
  }
  _seatedNow.Seal();
  std::swap(_seated, _seatedNow);

  // Piles empty only when picked up.
  _pileValuesNow.Clear();
  for (const game::CoinCollection* pile : sight.piles()) {
    const int32_t now = pile->value();
    if (const int32_t* before = _pileValues.Find(pile->instanceId()); before && *before > 0 && now == 0)
      counters.Add("tipsCollected", *before);
    _pileValuesNow.Put(pile->instanceId(), now);
  }
  _pileValuesNow.Seal();
  std::swap(_pileValues, _pileValuesNow);
}

}  // namespace app
