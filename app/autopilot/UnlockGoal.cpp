#include "app/autopilot/UnlockGoal.h"

#include <limits>

#include "app/autopilot/GameView.h"
#include "app/autopilot/Hands.h"
#include "engine/core/World.h"
#include "game/session/SessionManager.h"
#include "game/orchard/NewTree.h"
#include "game/player/JoystickPlayerMovementController.h"

namespace app {

namespace {
// A rest on a point that has not started paying by then needs a touch to re-arm it.
constexpr double kRearmSeconds = 0.5;
}  // namespace

game::NewTree* UnlockGoal::Choose(const GameView& view) const {
  const game::JoystickPlayerMovementController* player = view.player();
  const game::SessionManager* session = view.session();
  if (!player || !player->isActiveAndEnabled() || !session || !session->isInitialised()) return nullptr;
  // A tree that has grown under the player's feet holds it until it is shaken.
  if (view.ShakingTree()) return nullptr;
  const engine::Vector3 at = player->transform().position();
  const int32_t coins = session->heldRecord().coin;
  game::NewTree* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (game::NewTree* point : view.world().FindObjectsOfType<game::NewTree>()) {
    if (point->isUnlocked() || point->cost - point->paidMoney > coins) continue;
    const engine::Vector3 spot = GameView::ZoneSpot(*point);
    if (!view.WayTowards(at, spot)) continue;
    // Already paying here: stay.
    if (point->stillPaying) return point;
    const float d = GameView::FlatDistance(at, spot);
    if (d < bestDistance) {
      bestDistance = d;
      best = point;
    }
  }
  return best;
}

bool UnlockGoal::IsWanted(const GameView& view) const { return Choose(view) != nullptr; }

void UnlockGoal::Act(const GameView& view, Hands& hands, AutopilotCounters&) {
  game::NewTree* point = Choose(view);
  if (!point) return;
  const engine::Vector3 at = view.player()->transform().position();
  if (!GameView::IsInZone(*point, at)) {
    _restingSince = -1.0;
    const std::optional<engine::Vector3> next = view.WayTowards(at, GameView::ZoneSpot(*point));
    engine::Vector3 towards = next.value_or(at) - at;
    towards.y = 0.0f;
    hands.Steer(at, towards);
    _activity = "walking to a locked zone";
    return;
  }
  const double now = view.now();
  if (_restingSince < 0.0) _restingSince = now;
  if (!point->stillPaying && now - _restingSince > kRearmSeconds && !hands.isDown()) {
    hands.Swipe();  // a touch re-arms the point; the lift next frame starts the payment
    _restingSince = now;
  } else {
    hands.Lift();
  }
  _activity = "paying for a zone";
}

}  // namespace app
