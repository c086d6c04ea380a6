#pragma once
// The autopilot's summary of a run: where the game stands and every counter.

#include <cstdint>
#include <string>
#include <vector>

#include "app/autopilot/AutopilotCounters.h"

namespace app {

struct AutoplayReport {
  uint64_t seed = 0;
  double gameSeconds = 0.0;
  int64_t frames = 0;
  int32_t level = 0;
  int32_t levelsCompleted = 0;
  std::vector<double> gameSecondsPerLevel;  // each completed level, from its start to the next level's
  int32_t coins = 0;
  AutopilotCounters counters;

  // One JSON object; the fixed fields first, then the counters in their order.
  std::string ToJson() const;
  // One line for people.
  std::string Summary() const;
};

}  // namespace app
