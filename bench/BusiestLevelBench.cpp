// The busiest level there is: every zone open, every tank at its last level, every
// customer slot and worker, all the furniture, with the autopilot harvesting and
// serving so the store stays full. Two measures:
//  - BM_BusiestLevelFrame: the game's frame logic alone (the autopilot's look and
//    input are outside the clock; nothing is drawn), as `frameShare`, the part of a
//    16.7 ms frame it takes.
//  - BM_AutopilotWholeLevel: the autopilot from a fresh save over the first level
//    (or its time cap), with the data folder in memory (/dev/shm when there is one),
//    as `realTimeFactor`, game seconds per wall second.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/GameRuntime.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/AutoplayCommand.h"
#include "engine/core/FileSystem.h"
#include "game/core/SaveData.h"
#include "support/EverythingDoneSave.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

std::string MemoryFolder(const char* what) {
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  const std::filesystem::path dir = base / ("juicestand-" + std::string(what) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Saves");
  return dir.string();
}

std::unique_ptr<app::GameRuntime> Boot(const std::string& data, benchmark::State& state) {
  app::Options options;
  options.dataDir = data;
  options.assetsDir = JUICESTAND_SOURCE_DIR "/assets";
  options.quiet = true;
  std::string error;
  auto runtime = app::GameRuntime::Boot(options, error);
  if (!runtime) state.SkipWithError(error.c_str());
  return runtime;
}

void BM_BusiestLevelFrame(benchmark::State& state) {
  const std::string data = MemoryFolder("busiest");
  engine::FileSystem::WriteAllText(data + "/Saves//app_data.dat", testing_support::EverythingDoneSave().ToJson());
  auto runtime = Boot(data, state);
  if (!runtime) return;
  engine::World& world = runtime->world();
  app::Autopilot pilot(world);
  // A few game minutes in, so the customers sit and the tanks hold juice.
  for (int i = 0; i < 60 * 180; ++i) {
    pilot.BeforeFrame();
    world.Frame(kDt);
  }
  double frameSeconds = 0.0;
  for (auto _ : state) {
    pilot.BeforeFrame();
    const auto start = std::chrono::steady_clock::now();
    world.Frame(kDt);
    frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double perFrame = frameSeconds / static_cast<double>(state.iterations());
  state.counters["frameLogicMicroseconds"] = perFrame * 1e6;
  state.counters["frameShare"] = perFrame / kFrameBudgetSeconds;
  state.counters["objects"] = static_cast<double>(world.objectCount());
  runtime.reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_BusiestLevelFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);

void BM_AutopilotWholeLevel(benchmark::State& state) {
  for (auto _ : state) {
    const std::string data = MemoryFolder("wholelevel");
    auto runtime = Boot(data, state);
    if (!runtime) return;
    engine::World& world = runtime->world();
    app::Autopilot pilot(world);
    const auto cap = static_cast<int64_t>(app::kMinutesPerLevelCap * 60.0 / kDt);
    const auto start = std::chrono::steady_clock::now();
    int32_t firstLevel = 0;
    bool completed = false;
    for (int64_t frame = 0; frame < cap && !completed; ++frame) {
      pilot.BeforeFrame();
      world.Frame(kDt);
      if (firstLevel == 0) firstLevel = pilot.level();
      completed = firstLevel > 0 && pilot.level() > firstLevel;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["realTimeFactor"] = wall > 0.0 ? world.time().timeAsDouble() / wall : 0.0;
    state.counters["gameSeconds"] = world.time().timeAsDouble();
    state.counters["levelCompleted"] = completed ? 1.0 : 0.0;
    runtime.reset();
    std::filesystem::remove_all(data);
  }
}
BENCHMARK(BM_AutopilotWholeLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
