#pragma once
// Delivering the harvest: once the stack is full (or nothing is left to harvest),
// walk to the drop zone and rest there while the baskets take the carried fruit;
// what they cannot take is carried on to the sell zone and sold.

#include <cstdint>
#include <string>

#include "app/autopilot/AutopilotGoal.h"

namespace game {
class Zone;
}

namespace app {

class DeliverGoal : public AutopilotGoal {
 public:
  std::string_view name() const override { return "deliver"; }
  bool IsWanted(const GameView& view) const override;
  void Act(const GameView& view, Hands& hands, AutopilotCounters& counters) override;
  std::string activity() const override { return "deliver: " + _activity; }

 private:
  // Walks to the zone, then rests in it, re-arming it with a touch when nothing moves.
  void RestIn(const GameView& view, Hands& hands, const game::Zone& zone, const char* resting);

  std::string _activity = "waiting";
  bool _delivering = false;     // from the first step of a delivery until the stack is empty
  double _restingSince = -1.0;  // since the last fruit left the stack while resting
  int32_t _carriedAtRest = 0;
};

}  // namespace app
