#pragma once
// Opening the island: when the coins cover what is left to pay for a locked zone
// that can be walked to, go there and rest on its unlock point until it opens.

#include <cstdint>
#include <string>

#include "app/autopilot/AutopilotGoal.h"

namespace game {
class NewTree;
}

namespace app {

class UnlockGoal : public AutopilotGoal {
 public:

  std::string_view name() const override { return "unlock"; }
  bool IsWanted(const GameView& view) const override;
  void Act(const GameView& view, Hands& hands, AutopilotCounters& counters) override;
  std::string activity() const override { return "unlock: " + _activity; }

 private:
  // The nearest locked zone that the balance covers and a way leads to.
  game::NewTree* Choose(const GameView& view) const;

  std::string _activity = "saving up";
  double _restingSince = -1.0;
};

}  // namespace app
