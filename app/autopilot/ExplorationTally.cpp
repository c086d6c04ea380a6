#include "app/autopilot/ExplorationTally.h"

#include <algorithm>

#include "app/autopilot/AutopilotCounters.h"
#include "app/autopilot/GameView.h"
#include "engine/core/World.h"
#include "game/session/SessionManager.h"
#include "game/economy/InvestorComingScript.h"

namespace app {

namespace {
constexpr double kInvestorLookSeconds = 1.0;
}  // namespace

void ExplorationTally::Observe(const GameView& view, AutopilotCounters& counters) {
  const game::SessionManager* session = view.session();
  if (!session || !session->isInitialised()) return;
  const auto& open = session->heldRecord().zonesOpened;
  const auto count = static_cast<int32_t>(std::count(open.begin(), open.end(), true));
  const uint64_t id = session->instanceId();
  if (id != _session) {
    // A new scene starts from what its save holds; only zones opened from here on count.
    _session = id;
    _zonesOpen = count;
    _investor = 0;
  }
  if (count > _zonesOpen) counters.Add("zonesOpened", count - _zonesOpen);
  _zonesOpen = count;

  // The scene's investor, once found, is read in every frame through its id, so a visit
  // counts in the frame it happens; it is searched for only now and then.
  const engine::World& world = view.world();
  const auto* investor =
      _investor ? dynamic_cast<const game::InvestorComingScript*>(world.FindComponentById(_investor)) : nullptr;
  if (!investor) {
    const double now = view.now();
    if (_investorLookAt >= 0.0 && now - _investorLookAt < kInvestorLookSeconds && now >= _investorLookAt) return;
    _investorLookAt = now;
    investor = world.FindObjectOfType<game::InvestorComingScript>();
    if (!investor) return;
  }
  if (investor->instanceId() != _investor) {
    _investor = investor->instanceId();
    _visits = 0;
  }
  if (investor->visits() > _visits) counters.Add("investorVisits", investor->visits() - _visits);
  _visits = investor->visits();
}

}  // namespace app
