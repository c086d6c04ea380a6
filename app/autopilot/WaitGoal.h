#pragma once
// Waiting, when nothing else has anything to do: step clear of the trees' zones
// (resting in one would shake a tree for fruit there is no room for) and stand still.

#include "app/autopilot/AutopilotGoal.h"

namespace app {

class WaitGoal : public AutopilotGoal {
 public:
  std::string_view name() const override { return "wait"; }
  bool IsWanted(const GameView&) const override { return true; }
  void Act(const GameView& view, Hands& hands, AutopilotCounters& counters) override;
  std::string activity() const override { return _activity; }

 private:
  std::string _activity = "waiting";
};

}  // namespace app
