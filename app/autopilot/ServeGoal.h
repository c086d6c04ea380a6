#pragma once
// Serving: each level starts in the store, where the player's character works on its
// own. The autopilot picks up the tips, opens worker crates, and goes out through the
// exit control once the open tanks have nothing left to promise; when the harvest is
// delivered and the tanks hold juice again, it walks back in through the door.
#include <string>

#include "app/autopilot/AutopilotGoal.h"
#include "app/autopilot/StoreSight.h"
#include "app/autopilot/StoreTally.h"

namespace app {

class ServeGoal : public AutopilotGoal {
 public:
  // Cups the tanks must promise before the autopilot goes back in to serve them.
  static constexpr int32_t kCupsWorthServing = 4;

  explicit ServeGoal(engine::World& world) : _sight(world) {}

  std::string_view name() const override { return "serve"; }
  bool IsWanted(const GameView& view) const override;
  void Act(const GameView& view, Hands& hands, AutopilotCounters& counters) override;
  std::string activity() const override { return "serve: " + _activity; }
  // Serving stalled (nothing the waiting orders want can be made inside): go out for
  // fruit now, and stay out a while before judging the tanks again.
  bool GiveUp(const GameView& view) override;

 private:
  // Out of the store's building (the outdoor controller is on, the character still inside it).
  bool InsideTheBuilding() const;
  bool WantsToGoBackIn(const GameView& view) const;
  bool ReadyToLeave() const;
  void ActInside(Hands& hands);
  void WalkTo(const GameView& view, Hands& hands, engine::Vector3 target);

  mutable StoreSight _sight;
  StoreTally _tally;
  std::string _activity = "waiting";
  bool _leaveNow = false;      // given up: out at the next chance
  double _stayOutUntil = -1.0;  // game time before which it does not go back in
};

}  // namespace app
