// Cost of one frame of a busy world: 2,000 updated objects, 500 routines waiting
// on timers and 1,000 running tweens, and each of the three loads on its own, so
// the cost per updated object, routine and tween can be read off.

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class Spinner : public Component {
 public:
  void Update() override {
    transform().SetLocalPosition(transform().localPosition() + Vector3(0.0f, 0.0f, world().time().deltaTime()));
  }
  Routine Tick(double seconds) {
    for (;;) co_await Wait(seconds);
  }
};

// An object with no behaviour of its own, to carry routines or tweens alone.
class Holder : public Component {
 public:
  Routine Tick(double seconds) {
    for (;;) co_await Wait(seconds);
  }
};

struct Load {
  int updated = 0;
  int routines = 0;
  int tweens = 0;
};

void Build(World& world, const Load& load) {
  const int objects = std::max({load.updated, load.routines, load.tweens});
  for (int i = 0; i < objects; ++i) {
    SceneObject& o = world.CreateObject("object");
    if (i < load.updated) o.AddComponent<Spinner>();
    Holder& h = o.AddComponent<Holder>();
    world.FlushPending();
    // Waits of a few seconds, staggered so some routine resumes on most frames.
    if (i < load.routines) h.StartRoutine(h.Tick(2.0 + 0.004 * i));
    if (i < load.tweens)
      Tweens::Move(o.transform(), {10.0f, 0.0f, static_cast<float>(i)}, 3.0f).SetLoops(-1, LoopType::Yoyo);
  }
  world.Frame(kDt);
}

void RunFrames(benchmark::State& state, const Load& load, int perItem) {
  World world(1);
  Build(world, load);
  for (auto _ : state) world.Frame(kDt);
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(perItem),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_FrameFullLoad(benchmark::State& state) { RunFrames(state, {2000, 500, 1000}, 1); }
void BM_FrameUpdatedObjects(benchmark::State& state) { RunFrames(state, {2000, 0, 0}, 2000); }
void BM_FrameWaitingRoutines(benchmark::State& state) { RunFrames(state, {0, 500, 0}, 500); }
void BM_FrameRunningTweens(benchmark::State& state) { RunFrames(state, {0, 0, 1000}, 1000); }

BENCHMARK(BM_FrameFullLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUpdatedObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWaitingRoutines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameRunningTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
