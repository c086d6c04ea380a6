#pragma once
// Leaving the level: once the dock is open, out of the store, along the island over
// the bridges to the dock's end, and NEXT on the level-complete screen.

#include <string>

#include "app/autopilot/AutopilotGoal.h"
#include "app/autopilot/StoreSight.h"

namespace engine {
class Button;
class World;
}  // namespace engine

namespace app {

class LeaveGoal : public AutopilotGoal {
 public:
  explicit LeaveGoal(engine::World& world) : _world(world), _sight(world) {}

  std::string_view name() const override { return "leave"; }
  bool IsWanted(const GameView& view) const override;
  void Act(const GameView& view, Hands& hands, AutopilotCounters& counters) override;
  std::string activity() const override { return "leave: " + _activity; }

 private:
  // NEXT of the level-complete screen while it can be pressed.
  engine::Button* NextButton() const;
  static bool DockOpen(const GameView& view);

  engine::World& _world;
  mutable StoreSight _sight;
  std::string _activity = "waiting";
};

}  // namespace app
