// How much faster than real time the autopilot plays the first level headless:
// each iteration is one frame of 1/60 s (the autopilot's look and input, then the
// game's frame); `realTimeFactor` is game seconds per wall second.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/GameRuntime.h"
#include "app/autopilot/Autopilot.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

void BM_AutopilotFrame(benchmark::State& state) {
  const std::string data =
      (std::filesystem::temp_directory_path() / ("juicestand-bench-" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(data);
  app::Options options;
  options.dataDir = data;
  options.assetsDir = JUICESTAND_SOURCE_DIR "/assets";
  options.quiet = true;
  std::string error;
  auto runtime = app::GameRuntime::Boot(options, error);
  if (!runtime) {
    state.SkipWithError(error.c_str());
    return;
  }
  app::Autopilot pilot(runtime->world());
  // Past the loading and into the harvest, so the frames measured are play.
  for (int i = 0; i < 600; ++i) {
    pilot.BeforeFrame();
    runtime->world().Frame(kDt);
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    pilot.BeforeFrame();
    runtime->world().Frame(kDt);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["realTimeFactor"] = wall > 0.0 ? static_cast<double>(state.iterations()) * kDt / wall : 0.0;
  runtime.reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_AutopilotFrame)->Iterations(18000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
