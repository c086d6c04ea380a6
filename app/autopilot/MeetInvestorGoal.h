#pragma once
// Meeting the investor: while it stands on the island and an open way leads to it,
// walk into it, so its offer comes up (answering the offer is the investor goal's).
// It ranks below delivering and leaving, so nothing urgent waits for it, and a walk
// that has not met it in a while is given up until it comes again.

#include <cstdint>
#include <string>

#include "app/autopilot/AutopilotGoal.h"

namespace game {
class InvestorComingScript;
}

namespace app {

class MeetInvestorGoal : public AutopilotGoal {
 public:
  // Game seconds a walk may take before it is given up for this appearance.
  static constexpr double kGiveUpSeconds = 40.0;

  std::string_view name() const override { return "meet investor"; }
  bool IsWanted(const GameView& view) const override;
  void Act(const GameView& view, Hands& hands, AutopilotCounters& counters) override;
  std::string activity() const override { return "meet investor: walking to the investor"; }

 private:
  // The investor standing on the island, if the player is free to walk to it.
  game::InvestorComingScript* Present(const GameView& view) const;

  mutable double _walkingSince = -1.0;
  mutable bool _gaveUp = false;  // until the investor leaves
};

}  // namespace app
