#pragma once
// Measures our code next to its floor (the least the same job can cost on this
// machine) in one run: both are Google Benchmark benchmarks, repeated in shuffled
// order, and the medians are compared at the end, so a noisy machine moves both
// alike. A program registers its pairs and calls bench::SideBySideMain.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// What a pair must show: ours at most this many times its floor, and/or ours at
// most this many seconds an iteration (zero: no such goal).
struct Goal {
  double maxRatio = 0.0;
  double maxOursSeconds = 0.0;
};

struct Pair {
  std::string name;
  Goal goal;
};

// Seconds in the unit that reads best for both sides of a pair.
inline std::string FormatSeconds(double seconds, double scale) {
  char text[32];
  if (scale >= 1e-3)
    std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
  else
    std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
  return text;
}

inline std::vector<Pair>& Pairs() {
  static std::vector<Pair> pairs;
  return pairs;
}

using Body = std::function<void(benchmark::State&)>;

// How a pair's bodies are timed: on the wall clock around the whole loop (a benchmark
// may start other processes), or each iteration by the body itself (SetIterationTime).
enum class Timing { Wall, ByBody };

// Registers NAME/ours and NAME/floor, in milliseconds.
inline void AddPair(const std::string& name, Body ours, Body floor, Goal goal, Timing timing = Timing::Wall) {
  Pairs().push_back({name, goal});
  for (auto& [side, body] : {std::pair{"ours", std::move(ours)}, std::pair{"floor", std::move(floor)}}) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark((name + "/" + side).c_str(), body);
    (timing == Timing::ByBody ? b->UseManualTime() : b->UseRealTime())->Unit(benchmark::kMillisecond);
  }
}

// Prints the usual report and keeps the median wall time of every benchmark, in seconds.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> medians;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
        medians[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
};

// Runs every registered benchmark (9 shuffled repetitions unless the command line
// says otherwise) and prints each pair's medians side by side with the ratio.
inline int SideBySideMain(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  const auto given = [&](std::string_view flag) {
    for (int i = 1; i < argc; ++i)
      if (std::string_view(argv[i]).starts_with(flag)) return true;
    return false;
  };
  std::string repetitions = "--benchmark_repetitions=9";
  std::string shuffled = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  if (!given("--benchmark_repetitions")) args.push_back(repetitions.data());
  if (!given("--benchmark_enable_random_interleaving")) args.push_back(shuffled.data());
  if (!given("--benchmark_report_aggregates_only")) args.push_back(aggregates.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\n%-34s %14s %14s %8s   %s\n", "side by side (medians)", "ours", "floor", "ratio", "goal");
  for (const Pair& pair : Pairs()) {
    const auto ours = reporter.medians.find(pair.name + "/ours");
    const auto floor = reporter.medians.find(pair.name + "/floor");
    if (ours == reporter.medians.end() || floor == reporter.medians.end()) continue;  // filtered out
    const double ratio = ours->second / floor->second;
    std::string goal;
    bool met = true;
    if (pair.goal.maxRatio > 0.0) {
      goal += "ratio <= " + std::to_string(pair.goal.maxRatio).substr(0, 4);
      met = met && ratio <= pair.goal.maxRatio;
    }
    if (pair.goal.maxOursSeconds > 0.0) {
      if (!goal.empty()) goal += ", ";
      goal += "ours <= " + std::to_string(pair.goal.maxOursSeconds * 1e3).substr(0, 4) + " ms";
      met = met && ours->second <= pair.goal.maxOursSeconds;
    }
    if (!goal.empty()) goal += met ? ": met" : ": MISSED";
    const double scale = std::max(ours->second, floor->second);
    std::printf("%-34s %14s %14s %8.2f   %s\n", pair.name.c_str(), FormatSeconds(ours->second, scale).c_str(),
                FormatSeconds(floor->second, scale).c_str(), ratio, goal.c_str());
  }
  return 0;
}

}  // namespace bench
