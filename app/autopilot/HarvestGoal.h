#pragma once
// Harvesting: walk to a ripe tree, rest in its zone, swipe until the whole crop is
// down, then gather the fallen fruit onto the stack while it has room.

#include <vector>

#include "app/autopilot/AutopilotGoal.h"

namespace game {
class Fruit;
}

namespace app {

class HarvestGoal : public AutopilotGoal {
 public:
  std::string_view name() const override { return "harvest"; }
  bool IsWanted(const GameView& view) const override;
  void Act(const GameView& view, Hands& hands, AutopilotCounters& counters) override;
  std::string activity() const override { return "harvest: " + _activity; }

 private:
  void GoFor(const GameView& view, Hands& hands, game::Fruit& fruit);

  std::string _activity = "looking";
  const game::Fruit* _chased = nullptr;
  double _chasedSince = 0.0;
  // Fruit that could not be reached (in a corner, under a wall) is left alone.
  std::vector<const game::Fruit*> _unreachable;
  double _restingSince = -1.0;
};

}  // namespace app
