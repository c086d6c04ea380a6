// The busiest level there is: a first level late in its play, as the autopilot
// leaves it from a fresh save once 13 of its 16 zones are open (every tank at its
// last level, every customer slot and worker, most of the furniture), harvesting and
// serving so the store stays full; the level goes on past the timed frames. Two measures:
//  - "busiest level, a frame": the game's frame logic alone (the autopilot's look
//    and input are outside the clock; nothing is drawn), also as `frameShare`, the
//    part of a 16.7 ms frame it takes, next to a lean frame of the same scene
//    written here: as many trivial Update and LateUpdate hooks, and the scene's
//    collider bounds paired by a sort-and-sweep, what such a frame cannot go below.
//  - BM_AutopilotWholeLevel: the autopilot from a fresh save over the first level
//    (or its time cap), with the data folder in memory (/dev/shm when there is one),
//    as `realTimeFactor`, game seconds per wall second; BM_AutopilotWholeLevelOnDisk
//    the same with the data folder in the current folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "LateLevel.h"
#include "SideBySide.h"
#include "app/GameRuntime.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/AutoplayCommand.h"
#include "engine/core/FileSystem.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

std::string FolderIn(const std::filesystem::path& base, const char* what) {
  const std::filesystem::path dir = base / ("juicestand-" + std::string(what) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Saves");
  return std::filesystem::absolute(dir).string();
}

std::string MemoryFolder(const char* what) {
  return FolderIn(std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                            : std::filesystem::temp_directory_path(),
                  what);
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

constexpr int kTimedFrames = 60 * 30;

// The first level as the autopilot plays it from a fresh save, until 13 of its 16
// zones are open (every tank, slot and worker are bought by then, and most of the
// furniture), then half a minute on: the fruit it shook lies about, the store is full.
struct LateLevel {
  std::string data;
  std::unique_ptr<app::GameRuntime> runtime;
  std::unique_ptr<app::Autopilot> pilot;

  explicit LateLevel(benchmark::State& state) : data(MemoryFolder("busiest")) {
    runtime = Boot(data, state);
    if (!runtime) return;
    pilot = std::make_unique<app::Autopilot>(runtime->world());
    if (!bench::PlayToLateLevel(data, [this] { Frame(); })) {
      state.SkipWithError(bench::kLateLevelNotReached);
      runtime.reset();
    }
  }
  ~LateLevel() {
    pilot.reset();
    runtime.reset();
    std::filesystem::remove_all(data);
  }
  void Frame() {
    pilot->BeforeFrame();
    runtime->world().Frame(kDt);
  }
};

void BM_BusiestLevelFrame(benchmark::State& state) {
  LateLevel level(state);
  if (!level.runtime) return;
  engine::World& world = level.runtime->world();
  const int32_t startLevel = level.pilot->level();
  double frameSeconds = 0.0;
  for (auto _ : state) {
    level.pilot->BeforeFrame();
    const auto start = std::chrono::steady_clock::now();
    world.Frame(kDt);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    frameSeconds += seconds;
  }
  if (level.pilot->level() != startLevel) state.SkipWithError("the level ended during the timed frames");
  // The physics step's part of the frame: the same scene stepped on its own a while
  // (after the timed frames, so the extra steps change nothing that was measured).
  auto& physics = world.system<engine::PhysicsWorld>();
  constexpr int kSteps = 600;
  const auto stepStart = std::chrono::steady_clock::now();
  for (int i = 0; i < kSteps; ++i) physics.Step(world.time().fixedDeltaTime());
  const double stepSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count();
  state.counters["physicsStepMicroseconds"] = stepSeconds / kSteps * 1e6;
  const double perFrame = frameSeconds / static_cast<double>(state.iterations());
  int bodies = 0;
  for (engine::Collider* c : physics.colliders()) bodies += c->attachedRigidbody() ? 1 : 0;
  state.counters["frameLogicMicroseconds"] = perFrame * 1e6;
  state.counters["frameShare"] = perFrame / kFrameBudgetSeconds;
  state.counters["objects"] = static_cast<double>(world.objectCount());
  state.counters["colliders"] = static_cast<double>(physics.colliders().size());
  state.counters["collidersOnBodies"] = bodies;
  state.counters["updates"] = static_cast<double>(world.updateCount());
  state.counters["lateUpdates"] = static_cast<double>(world.lateUpdateCount());
}

// The lean frame's hooks: a little work each, as light as a hook can be.
class LeanUpdate : public engine::Component {
 public:
  float clock = 0.0f;
  void Update() override { clock += world().time().deltaTime(); }
};
class LeanLateUpdate : public engine::Component {
 public:
  float clock = 0.0f;
  void LateUpdate() override { clock += world().time().deltaTime(); }
};

// The late level's collider bounds, which of them move with a body, and its hook counts.
struct LeanScene {
  std::vector<engine::Bounds> boxes;
  std::vector<bool> moving;
  size_t updates = 0;
  size_t lateUpdates = 0;
};

LeanScene TakeLeanScene(benchmark::State& state) {
  LeanScene scene;
  LateLevel level(state);
  if (!level.runtime) return scene;
  engine::World& world = level.runtime->world();
  for (engine::Collider* c : world.system<engine::PhysicsWorld>().colliders()) {
    scene.boxes.push_back(c->bounds());
    scene.moving.push_back(c->attachedRigidbody() != nullptr);
  }
  scene.updates = world.updateCount();
  scene.lateUpdates = world.lateUpdateCount();
  return scene;
}

// The floor: the hooks through the engine's frame loop, then the boxes (those on
// bodies nudged each frame) sorted along x and swept for overlaps.
void BM_LeanLateLevelFrame(benchmark::State& state) {
  static const LeanScene scene = TakeLeanScene(state);
  engine::World world(1);
  for (size_t i = 0; i < scene.updates; ++i) world.CreateObject("update").AddComponent<LeanUpdate>();
  for (size_t i = 0; i < scene.lateUpdates; ++i) world.CreateObject("late").AddComponent<LeanLateUpdate>();
  world.Frame(kDt);
  std::vector<engine::Bounds> boxes = scene.boxes;
  struct Span {
    float lo, hi;
    uint32_t index;
  };
  std::vector<Span> order;
  int64_t pairs = 0;
  int64_t frame = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.Frame(kDt);
    const float nudge = (++frame & 1) ? 0.01f : -0.01f;
    for (size_t i = 0; i < boxes.size(); ++i)
      if (scene.moving[i]) boxes[i].center.x += nudge;
    order.clear();
    for (uint32_t i = 0; i < boxes.size(); ++i) order.push_back({boxes[i].min().x, boxes[i].max().x, i});
    std::sort(order.begin(), order.end(), [](const Span& a, const Span& b) { return a.lo < b.lo; });
    for (size_t i = 0; i < order.size(); ++i)
      for (size_t j = i + 1; j < order.size() && order[j].lo <= order[i].hi; ++j)
        pairs += boxes[order[i].index].Intersects(boxes[order[j].index]) ? 1 : 0;
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  benchmark::DoNotOptimize(pairs);
  state.counters["colliders"] = static_cast<double>(boxes.size());
  state.counters["updates"] = static_cast<double>(scene.updates);
  state.counters["lateUpdates"] = static_cast<double>(scene.lateUpdates);
}

// Like bench::AddPair, but each side times only its frames (SetIterationTime).
void AddFramePair(const std::string& name, bench::Body ours, bench::Body floor, bench::Goal goal) {
  bench::Pairs().push_back({name, goal});
  for (auto& [side, body] : {std::pair{"ours", std::move(ours)}, std::pair{"floor", std::move(floor)}})
    benchmark::RegisterBenchmark((name + "/" + side).c_str(), body)
        ->UseManualTime()
        ->Iterations(kTimedFrames)
        ->Unit(benchmark::kMicrosecond);
}

// The data folder in memory, or (`onDisk`) in the current folder, as a player's is.
void AutopilotWholeLevel(benchmark::State& state, bool onDisk) {
  for (auto _ : state) {
    const std::string data =
        onDisk ? FolderIn(std::filesystem::current_path(), "wholelevel") : MemoryFolder("wholelevel");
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
void BM_AutopilotWholeLevel(benchmark::State& state) { AutopilotWholeLevel(state, false); }
void BM_AutopilotWholeLevelOnDisk(benchmark::State& state) { AutopilotWholeLevel(state, true); }
}  // namespace

int main(int argc, char** argv) {
  AddFramePair("busiest level, a frame", BM_BusiestLevelFrame, BM_LeanLateLevelFrame,
               {.maxRatio = 1.5, .maxOursSeconds = 10e-6});
  using Body = void (*)(benchmark::State&);
  for (const auto& [name, body] :
       {std::pair<const char*, Body>{"BM_AutopilotWholeLevel", BM_AutopilotWholeLevel},
        std::pair<const char*, Body>{"BM_AutopilotWholeLevelOnDisk", BM_AutopilotWholeLevelOnDisk}})
    benchmark::RegisterBenchmark(name, body)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
  return bench::SideBySideMain(argc, argv);
}
