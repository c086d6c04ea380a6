#pragma once
// Opening the island: when the coins cover what is left to pay for a locked zone
// that can be walked to, go there and rest on its unlock point until it opens.

#include <cstdint>
#include <string>

#include "app/autopilot/AutopilotGoal.h"
#include "app/autopilot/IslandRoute.h"

namespace engine {
class World;
}

namespace game {
class NewTree;
}

namespace app {

class UnlockGoal : public AutopilotGoal {
 public:
  explicit UnlockGoal(engine::World& world) : _route(world) {}

  std::string_view name() const override { return "unlock"; }
  bool IsWanted(const GameView& view) const override;
  void Act(const GameView& view, Hands& hands, AutopilotCounters& counters) override;
  std::string activity() const override { return "unlock: " + _activity; }

 private:
  // The nearest locked zone that the balance covers and a way leads to.
  game::NewTree* Choose(const GameView& view) const;

  mutable IslandRoute _route;
  std::string _activity = "saving up";
  double _restingSince = -1.0;
};

}  // namespace app
