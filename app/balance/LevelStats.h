#pragma once
// Figures over many seeds' timelines: quantiles, the coin balance on a common time
// grid, and the pacing yardstick of a casual game of this kind, checked seed by seed.

#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/AutoplayTimeline.h"

namespace app {

// The pacing yardstick.
struct Pacing {
  static constexpr double kFirstPurchaseSeconds = 60.0;  // the first purchase of a level by then
  static constexpr double kEarlySeconds = 10 * 60.0;     // "early on": a level's first ten minutes
  static constexpr double kEarlyGapMin = 30.0;           // early purchases come every 30 to 90 s
  static constexpr double kEarlyGapMax = 90.0;
  static constexpr double kLongestGapLevel1 = 3 * 60.0;  // never longer without one in level 1
  static constexpr double kLevel1Min = 20 * 60.0;        // level 1 takes 20 to 40 game minutes
  static constexpr double kLevel1Max = 40 * 60.0;
};

// One break of the yardstick: by a seed in one level, over a stretch of game time.
struct PacingMark {
  uint64_t seed = 0;
  int32_t level = 0;  // the level's place in the run, from 1
  // "first purchase" (late), "early gap" (over 90 s early on), "early rush" (faster than every
  // 30 s early on), "long stretch" (over 3 minutes in level 1), "level length"
  std::string rule;
  double from = 0.0, to = 0.0;  // the stretch in the level's game seconds
  std::string what;             // for people
};

// The q-quantile (0..1) of values by linear interpolation; nothing for none.
std::optional<double> Quantile(std::vector<double> values, double q);

// The times of a level's purchases (bought or paid by an ad, zones too), in order.
std::vector<double> PurchaseTimes(const AutoplayTimeline::Level& level);

// Every break of the yardstick in the level at `place` (from 1) of a seed's run.
std::vector<PacingMark> CheckPacing(uint64_t seed, int32_t place, const AutoplayTimeline::Level& level);

// The balance at time t: the last sample at or before t; nothing after the level ended.
std::optional<double> CoinsAt(const AutoplayTimeline::Level& level, double t);

}  // namespace app
