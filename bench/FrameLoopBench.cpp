// What one object costs the frame loop: an object whose component overrides no
// hook against one whose component does a trivial Update (the floor it is held
// to: at most a tenth of it), and a busy world for scale.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "SideBySide.h"
#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kObjects = 2000;

// Overrides no frame hook: state and handlers only, as most scenery and UI is.
class Idle : public Component {
 public:
  int value = 0;
};

class TrivialUpdate : public Component {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

class Spinner : public Component {
 public:
  void Update() override {
    transform().SetLocalPosition(transform().localPosition() + Vector3(0.0f, 0.0f, world().time().deltaTime()));
  }
};

class Holder : public Component {
 public:
  Routine Tick(double seconds) {
    for (;;) co_await Wait(seconds);
  }
};

template <class C>
void PerObject(benchmark::State& state) {
  World world(1);
  for (int i = 0; i < kObjects; ++i) world.CreateObject("object").AddComponent<C>();
  world.Frame(kDt);
  for (auto _ : state) world.Frame(kDt);
  // Time per object per frame.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kObjects);
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(kObjects),
                                                          benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}

void BM_ObjectOverridingNoHook(benchmark::State& state) { PerObject<Idle>(state); }
void BM_ObjectWithTrivialUpdate(benchmark::State& state) { PerObject<TrivialUpdate>(state); }

// 2,000 moving objects, 500 routines on timers and 1,000 running tweens.
void BM_BusyFrame(benchmark::State& state) {
  World world(1);
  for (int i = 0; i < 2000; ++i) {
    SceneObject& o = world.CreateObject("object");
    o.AddComponent<Spinner>();
    Holder& h = o.AddComponent<Holder>();
    world.FlushPending();
    if (i < 500) h.StartRoutine(h.Tick(2.0 + 0.004 * i));
    if (i < 1000) Tweens::Move(o.transform(), {10.0f, 0.0f, static_cast<float>(i)}, 3.0f).SetLoops(-1, LoopType::Yoyo);
  }
  world.Frame(kDt);
  for (auto _ : state) world.Frame(kDt);
}

BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench::AddPair("2,000 idle objects, a frame", BM_ObjectOverridingNoHook, BM_ObjectWithTrivialUpdate, {.maxRatio = 0.10});
  return bench::SideBySideMain(argc, argv);
}
