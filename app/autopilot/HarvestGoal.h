#pragma once
// Harvesting: walk to a ripe tree, rest in its zone, swipe until the whole crop is
// down, then gather the fallen fruit onto the stack while it has room.

#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"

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

  // Forgets the fruit given up on that have been picked up, put back in the pool or
  // moved since: a pooled fruit comes back elsewhere, where it may well be reachable.
  void ForgetMoved(const GameView& view) const;

  struct GivenUp {
    uint64_t id = 0;  // the fruit component's instance id
    engine::Vector3 at;
  };
  std::string _activity = "looking";
  uint64_t _chased = 0;  // instance id of the fruit walked to
  double _chasedSince = 0.0;
  // Fruit that could not be reached (in a corner, under a wall) is left alone.
  mutable std::vector<GivenUp> _unreachable;
  mutable std::vector<uint64_t> _skipped;  // their ids, as the view takes them
  double _restingSince = -1.0;
};

}  // namespace app
