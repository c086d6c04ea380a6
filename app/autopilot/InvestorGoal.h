#pragma once
// Meeting the investor: while its offer is on screen, take it by watching the
// video; when no video comes, decline, so play goes on.

#include <string>

#include "app/autopilot/AutopilotGoal.h"

namespace app {

class InvestorGoal : public AutopilotGoal {
 public:
  std::string_view name() const override { return "investor"; }
  bool IsWanted(const GameView& view) const override;
  void Act(const GameView& view, Hands& hands, AutopilotCounters& counters) override;
  std::string activity() const override { return "investor: " + _activity; }

 private:
  std::string _activity = "waiting";
  double _offeredAt = -1.0;
  bool _accepted = false;
};

}  // namespace app
