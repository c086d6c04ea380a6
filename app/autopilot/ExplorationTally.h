#pragma once
// Counts how the island opened, across level scenes: zones opened (as the save
// records them) and meetings with the investor.

#include <cstdint>

namespace app {

class AutopilotCounters;
class GameView;

class ExplorationTally {
 public:
  // Once per frame: brings the counters up to date.
  void Observe(const GameView& view, AutopilotCounters& counters);

 private:
  uint64_t _session = 0;
  int32_t _zonesOpen = 0;     // open in this scene's record at the last look
  uint64_t _investor = 0;     // the investor of this scene
  int32_t _visits = 0;        // its meetings at the last look
  double _investorLookAt = -1.0;
};

}  // namespace app
