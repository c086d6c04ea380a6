#pragma once
// The balance report over many seeds' autoplay timelines: one self-contained HTML
// page of inline SVG plots and tables, and the main plot on its own as SVG.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/AutoplayTimeline.h"
#include "app/balance/LevelStats.h"

namespace app {

// One seed's run as the report sees it.
struct SeedRun {
  uint64_t seed = 0;
  std::optional<AutoplayTimeline> timeline;  // none when the run left none
  int exitStatus = 0;
  std::string problem;  // why there is no timeline, or how the run ended badly
};

class BalanceReport {
 public:
  // `levels`: how many levels each seed was asked to play; `command` is shown as given.
  BalanceReport(std::vector<SeedRun> runs, int32_t levels, std::string command);

  std::string Html() const;
  // The recording an unfinished seed keeps in seeds/, which `juicestand replay` plays.
  static std::string ReplayFileName(uint64_t seed);
  // Coins over game time for each level, and the purchases of level 1 against the yardstick.
  std::string MainSvg() const;
  const std::vector<PacingMark>& marks() const { return _marks; }
  // (seed, level place) of each level that did not finish.
  std::vector<std::pair<uint64_t, int32_t>> Unfinished() const;
  // The level at `place` (from 1) of a run, if it began.
  const AutoplayTimeline::Level* LevelOf(const SeedRun& run, int32_t place) const;
  // The median coin balance over the seeds still in the level, on a grid of `step` seconds.
  std::vector<std::pair<double, double>> MedianCoins(int32_t place, double step) const;

 private:
  std::string CoinsChart(int32_t place, double width, double height) const;
  std::string PacingChart(double width) const;
  std::string PacingSection() const;
  std::string MilestoneSection(int32_t place) const;
  std::string LevelTimesSection() const;
  std::string CoinFlowSection() const;
  std::string AdsSection() const;
  std::string UnfinishedSection() const;

  std::vector<SeedRun> _runs;
  int32_t _levels;
  std::string _command;
  std::vector<PacingMark> _marks;
};

}  // namespace app
