/*
 * Turns a level's timeline into figures: quantiles, purchase times, the balance at a moment and
 * breaks of the pacing limits. CheckPacing takes sorted times from PurchaseTimes, makes gaps of
 * them and tests these against the constants in Pacing, with Clock writing the times in its texts.
 * Quantile and CoinsAt answer nullopt where there is no data. Coin samples must already be in time
 * order, while purchases are sorted here.
 */
#include "app/balance/LevelStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

namespace {

// Rounds to whole seconds before splitting, so 59.7 gives 1:00 and not 0:60.
std::string Clock(double seconds) {
  char buffer[32];
  const int s = static_cast<int>(std::lround(seconds));
  std::snprintf(buffer, sizeof buffer, "%d:%02d", s / 60, s % 60);
  return buffer;
}

}  // namespace

std::optional<double> Quantile(std::vector<double> values, double q) {
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  // The rank may fall between two values: for 1, 2, 4, 8 and q = 0.25 it is 0.75, which gives 1 +
  // (2 - 1) * 0.75 = 1.75.
  const double at = q * static_cast<double>(values.size() - 1);
  const auto below = static_cast<size_t>(std::floor(at));
  const size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

std::vector<double> PurchaseTimes(const AutoplayTimeline::Level& level) {
  std::vector<double> times;
  for (const AutoplayTimeline::Step& s : level.steps)
    if (s.what == "purchase" || s.what == "zone") times.push_back(s.t);
  std::sort(times.begin(), times.end());
  return times;
}

std::vector<PacingMark> CheckPacing(uint64_t seed, int32_t place, const AutoplayTimeline::Level& level) {
  std::vector<PacingMark> marks;
  const auto mark = [&](const char* rule, double from, double to, std::string what) {
    marks.push_back({seed, place, rule, from, to, std::move(what)});
  };
  const std::vector<double> times = PurchaseTimes(level);
  // How far the level was played: to its end, or to the last thing seen in it.
  double played = level.end ? level.seconds() : 0.0;
  // An unfinished level counts up to its last coin sample; without samples, played stays 0.
  if (!level.coins.empty()) played = std::max(played, level.coins.back().first);

  if (times.empty() || times.front() > Pacing::kFirstPurchaseSeconds)
    mark("first purchase", 0.0, times.empty() ? played : times.front(),
         times.empty() ? "nothing bought in " + Clock(played) : "first purchase at " + Clock(times.front()));

  // Gaps from the level's start to each purchase and on to where play stopped.
  std::vector<std::pair<double, double>> gaps;
  double last = 0.0;
  for (double t : times) {
    gaps.emplace_back(last, t);
    last = t;
  }
  // Purchases at 40 and 100 with play stopping at 130 give the gaps 0-40, 40-100 and 100-130.
  if (played > last) gaps.emplace_back(last, played);

  if (place == 1) {
    std::vector<double> early;
    for (size_t i = 1; i < times.size() && times[i] <= Pacing::kEarlySeconds; ++i) early.push_back(times[i]);
    // The gap from 0 is left to the first purchase rule, and gaps over 180 s to the long stretch
    // rule below.
    for (const auto& [from, to] : gaps)
      if (from < Pacing::kEarlySeconds && from > 0.0 && to - from > Pacing::kEarlyGapMax &&
          to - from <= Pacing::kLongestGapLevel1)
        mark("early gap", from, to, Clock(to - from) + " without a purchase early on, from " + Clock(from));
    // The first purchase is not in early, so its size is the number of intervals: purchases at 20,
    // 40 and 60 give (60 - 20) / 2 = 20 s, under the minimum of 30.
    if (early.size() >= 2) {
      const double mean = (early.back() - times.front()) / static_cast<double>(early.size());
      if (mean < Pacing::kEarlyGapMin)
        mark("early rush", times.front(), early.back(),
             "a purchase every " + Clock(mean) + " on average in the first ten minutes: faster than every 0:30");
    }
    for (const auto& [from, to] : gaps)
      if (to - from > Pacing::kLongestGapLevel1)
        mark("long stretch", from, to, Clock(to - from) + " without a purchase, from " + Clock(from));
    if (!level.end)
      mark("level length", 0.0, played, "did not finish (played " + Clock(played) + ")");
    else if (level.seconds() < Pacing::kLevel1Min || level.seconds() > Pacing::kLevel1Max)
      mark("level length", 0.0, level.seconds(), "took " + Clock(level.seconds()) + ", not 20:00 to 40:00");
  }
  return marks;
}

std::optional<double> CoinsAt(const AutoplayTimeline::Level& level, double t) {
  if (level.coins.empty() || t < level.coins.front().first) return std::nullopt;
  const double endsAt = level.end ? level.seconds() : level.coins.back().first;
  if (t > endsAt + 1e-9) return std::nullopt;
  // This finds the first sample after t, so the one before it holds at t; the check on the first
  // sample above ensures there is one.
  const auto after = std::upper_bound(level.coins.begin(), level.coins.end(), t,
                                      [](double v, const std::pair<double, int32_t>& s) { return v < s.first; });
  return static_cast<double>(std::prev(after)->second);
}

}  // namespace app
