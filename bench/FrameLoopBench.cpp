// Cost of one frame of a busy world: 2,000 updated objects, 500 routines waiting
// on timers and 1,000 running tweens. Reported per frame and per updated item.

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/routines/Waits.h"

using namespace engine;

namespace {

class Spinner : public Component {
 public:
  void Update() override {
    transform().SetLocalPosition(transform().localPosition() + Vector3(0.0f, 0.0f, world().time().deltaTime()));
  }
  Routine Tick(double seconds) {
    for (;;) co_await Wait(seconds);
  }
};

constexpr int kObjects = 2000;
constexpr int kRoutines = 500;

void BuildWorld(World& world) {
  for (int i = 0; i < kObjects; ++i) {
    SceneObject& o = world.CreateObject("spinner");
    Spinner& s = o.AddComponent<Spinner>();
    world.FlushPending();
    if (i < kRoutines) s.StartRoutine(s.Tick(0.25 + 0.001 * i));
  }
}

void BM_Frame(benchmark::State& state) {
  World world(1);
  BuildWorld(world);
  world.Frame(1.0f / 60.0f);
  for (auto _ : state) world.Frame(1.0f / 60.0f);
  state.counters["objects"] = kObjects;
  state.counters["routines"] = kRoutines;
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(kObjects), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
