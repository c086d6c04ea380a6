// Routine resumes against their floor: 1,000 routines each waiting one frame
// against the same counting written by hand as a state machine in Update (at
// most twice its cost).

#include <benchmark/benchmark.h>

#include "SideBySide.h"
#include "engine/core/World.h"
#include "engine/routines/Waits.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kRoutines = 1000;

// Counts to three a frame at a time, then starts over: as a routine ...
class RoutineCounter : public Component {
 public:
  int steps = 0;
  Routine Count() {
    for (;;) {
      for (int i = 0; i < 3; ++i) {
        co_await NextFrame();
        ++steps;
      }
      co_await NextFrame();
    }
  }
};

// ... and as the state machine one writes without routines.
class StateMachineCounter : public Component {
 public:
  int steps = 0;
  void Update() override {
    switch (_state) {
      case 0:
      case 1:
      case 2:
        ++steps;
        ++_state;
        break;
      default: _state = 0; break;
    }
  }

 private:
  int _state = 0;
};

void BM_RoutinesWaitingOneFrame(benchmark::State& state) {
  World world(1);
  for (int i = 0; i < kRoutines; ++i) {
    auto& c = world.CreateObject("counter").AddComponent<RoutineCounter>();
    world.FlushPending();
    c.StartRoutine(c.Count());
  }
  world.Frame(kDt);
  for (auto _ : state) world.Frame(kDt);
}

void BM_HandWrittenStateMachines(benchmark::State& state) {
  World world(1);
  for (int i = 0; i < kRoutines; ++i) world.CreateObject("counter").AddComponent<StateMachineCounter>();
  world.Frame(kDt);
  for (auto _ : state) world.Frame(kDt);
}


}  // namespace

int main(int argc, char** argv) {
  bench::AddPair("1,000 routines, one frame", BM_RoutinesWaitingOneFrame, BM_HandWrittenStateMachines, {.maxRatio = 2.0});
  return bench::SideBySideMain(argc, argv);
}
