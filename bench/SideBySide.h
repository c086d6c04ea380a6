#pragma once
// Runs a benchmark program's cases as shuffled repetitions and prints, after
// Google Benchmark's own table, each of our cases beside its floor with the ratio
// of their median times and the goal it must meet. Both sides run in the same
// process, so a noisy machine moves them together.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

struct Pair {
  const char* what;   // the row, e.g. "1,000 routines waiting one frame"
  const char* ours;   // benchmark function names
  const char* floor;
  double goal;        // the ratio ours / floor must not pass
};

class MedianCollector : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> medians;  // function name -> median real time (ns)
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        medians[r.run_name.function_name] = r.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
};

// Runs every registered case and prints the pairs; the exit status is 1 when a
// goal is missed, so a script can tell.
inline int RunSideBySide(int argc, char** argv, const std::vector<Pair>& pairs) {
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=9";
  std::string shuffle = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  bool setRepetitions = false;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0) setRepetitions = true;
  if (!setRepetitions) args.push_back(repetitions.data());
  args.push_back(shuffle.data());
  args.push_back(aggregates.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  MedianCollector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  bool allMet = true;
  std::printf("\n%-44s %14s %14s %8s %8s\n", "side by side (medians)", "ours us", "floor us", "ratio", "goal");
  for (const Pair& p : pairs) {
    const auto a = reporter.medians.find(p.ours);
    const auto b = reporter.medians.find(p.floor);
    if (a == reporter.medians.end() || b == reporter.medians.end() || b->second <= 0.0) continue;
    const double ratio = a->second / b->second;
    const bool met = ratio <= p.goal;
    allMet = allMet && met;
    std::printf("%-44s %14.2f %14.2f %8.3f %7s%.2f %s\n", p.what, a->second / 1e3, b->second / 1e3, ratio, "<= ", p.goal,
                met ? "met" : "MISSED");
  }
  return allMet ? 0 : 1;
}

}  // namespace bench_support
