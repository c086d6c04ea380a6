/*
 * Checks that routines end when their component's object is deactivated or destroyed, or when they
 * are stopped by handle. The routines here never finish by themselves, so a live count of zero can
 * only come from being stopped. Ticker counts resumptions, and Nester counts the routine frames
 * still alive.
 */
#include "engine/routines/Waits.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class Ticker : public Component {
 public:
  int ticks = 0;
  Routine Tick() {
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }
  // A condition that hides its own object, then reads what it captured.
  Routine WaitForHiding(std::string note, std::string* seen) {
    // The condition stops its own routine by hiding the object, then still reads its captured
    // note. That copy therefore has to outlive the stop, at least until the call returns.
    co_await Until([this, note, seen] {
      sceneObject().SetActive(false);
      *seen = note;
      return false;
    });
  }
};

class RoutineStopTest : public TestWorld {};

TEST_F(RoutineStopTest, DeactivatingOrDestroyingStopsEveryRoutineOfAComponent) {
  for (const bool destroy : {false, true}) {
    SceneObject& o = Make("ticker");
    Ticker& t = o.AddComponent<Ticker>();
    Step();
    for (int i = 0; i < 4; ++i) t.StartRoutine(t.Tick());
    Step();
    const int before = t.ticks;
    EXPECT_EQ(before, 4);
    if (destroy) {
      world.Destroy(o);
      Step();
      EXPECT_EQ(world.routines().liveCount(), 0u);
      Step(2);  // a survivor would resume with a freed component (the sanitizer build sees it)
    } else {
      o.SetActive(false);
      Step(3);
      EXPECT_EQ(t.ticks, before) << "a routine of an inactive object resumed";
      EXPECT_EQ(world.routines().liveCount(), 0u);
      world.Destroy(o);
      Step();
    }
  }
}

TEST_F(RoutineStopTest, AConditionThatStopsItsOwnRoutineIsSafe) {
  SceneObject& o = Make("waiter");
  Ticker& t = o.AddComponent<Ticker>();
  Step();
  std::string seen;
  t.StartRoutine(t.WaitForHiding("still here", &seen));
  Step();
  EXPECT_EQ(seen, "still here");
  EXPECT_FALSE(o.activeSelf());
  EXPECT_EQ(world.routines().liveCount(), 0u);
}

}  // namespace

namespace {

class Nester : public Component {
 public:
  int alive = 0;
  // Lives in a routine's frame, so the count falls when that frame is destroyed. Destroying a
  // frame twice would take it below zero.
  struct Guard {
    explicit Guard(int* c) : count(c) { ++*count; }
    ~Guard() { --*count; }
    int* count;
  };
  Routine Inner() {
    Guard g(&alive);
    for (;;) co_await NextFrame();
  }
  Routine Outer() {
    Guard g(&alive);
    co_await Inner();
  }
};

class NestedStopTest : public testing_support::TestWorld {};

TEST_F(NestedStopTest, StoppingARoutineSuspendedInsideANestedOneFreesBothFramesOnce) {
  Nester& n = Make("n").AddComponent<Nester>();
  Step();
  const RoutineHandle h = n.StartRoutine(n.Outer());
  Step(2);
  EXPECT_EQ(n.alive, 2);
  // The handle names the outer routine, but the nested frame has to go with it, and at once: no
  // step follows before the check.
  n.StopRoutine(h);
  EXPECT_EQ(n.alive, 0);
}

}  // namespace
