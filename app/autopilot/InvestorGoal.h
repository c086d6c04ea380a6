#pragma once
// Meeting the investor: while its offer is on screen, answer it through its buttons
// once they can be pressed (the pop-up grows in first): take it by watching the video
// when one is ready, otherwise decline, so play goes on. An offer taken whose video
// never pays is declined after a while.

#include <cstdint>
#include <string>

#include "app/autopilot/AutopilotGoal.h"

namespace app {

class InvestorGoal : public AutopilotGoal {
 public:
  // Game seconds after an offer came up at which it is declined if still open.
  static constexpr double kGiveUpSeconds = 15.0;

  std::string_view name() const override { return "investor"; }
  bool IsWanted(const GameView& view) const override;
  void Act(const GameView& view, Hands& hands, AutopilotCounters& counters) override;
  std::string activity() const override { return "investor: " + _activity; }

 private:
  std::string _activity = "waiting";
  bool _looked = false;  // an offer was open at a look before, in _lastFrame
  uint64_t _lastFrame = 0;
  double _offeredAt = 0.0;
  bool _take = false;      // the answer the finger is on its way to give
  bool _accepted = false;  // "Take it" was pressed: the video plays and pays
};

}  // namespace app
