/*
 * Starts coroutine routines on components, advances a test world frame by frame and checks when
 * each one resumes, in what order, and whether its frame is freed. The components write to vectors
 * that the tests read between steps. A started routine runs at once up to its first wait, and Step
 * then supplies the frames which that wait needs. At the default step of 1/64 s, frame counts
 * follow exactly from seconds. The later blocks vary the frame time and the moment of starting.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "LiveCounter.h"
#include "engine/routines/Waits.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

using testing_support::LiveCounter;

class Runner : public Component {
 public:
  std::vector<std::string> steps;
  int alive = 0;
  uint64_t resumedOnFrame = 0;

  Routine WaitThenNote(double seconds) {
    LiveCounter guard(&alive);
    steps.push_back("begin");
    co_await Wait(seconds);
    resumedOnFrame = world().time().frameCount();
    steps.push_back("after wait");
  }
  Routine Forever() {
    // The loop has no exit, so this guard goes away only when the routine's frame is destroyed;
    // that is what lets alive == 0 prove that a stopped routine was freed.
    LiveCounter guard(&alive);
    for (;;) {
      co_await NextFrame();
      steps.push_back("tick");
    }
  }
  Routine Child(int n) {
    co_await NextFrame();
    steps.push_back("child " + std::to_string(n));
  }
  Routine Parent() {
    steps.push_back("parent begin");
    co_await Child(1);
    co_await Child(2);
    steps.push_back("parent end");
  }
  Routine EndOfFrameThenFixed() {
    co_await EndOfFrame();
    steps.push_back("end of frame " + std::to_string(world().time().frameCount()));
    co_await FixedStep();
    steps.push_back("fixed " + std::to_string(world().time().frameCount()));
  }
  // Takes a pointer so that the condition reads the flag's current value at each check; the bool
  // must outlive the routine.
  Routine UntilFlag(const bool* flag) {
    co_await Until([flag] { return *flag; });
    steps.push_back("flag seen");
  }
  Routine AwaitOther(RoutineHandle other) {
    co_await other;
    steps.push_back("other ended");
  }
  // Stops itself, disables its component or deactivates its object in the middle of a step.
  enum class SelfHarm { Stop, Disable, Deactivate };
  RoutineHandle self;
  Routine HarmSelf(SelfHarm how) {
    LiveCounter guard(&alive);
    // StartRoutine hands back the handle only after the first step has run, so this wait lets the
    // test store it in self before the Stop case uses it.
    co_await NextFrame();
    switch (how) {
      case SelfHarm::Stop: StopRoutine(self); break;
      case SelfHarm::Disable: SetEnabled(false); break;
      case SelfHarm::Deactivate: sceneObject().SetActive(false); break;
    }
    // Whichever case ran above, the step goes on to the next co_await with its locals intact;
    // ending the routine takes effect only there.
    steps.push_back("kept running to the next wait");
    co_await NextFrame();
    steps.push_back("resumed after harm");
  }
};

class RoutineTest : public TestWorld {
 protected:
  Runner& runner = Make("runner").AddComponent<Runner>();
  void SetUp() override { Step(); }
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitAndHalfASecondResumesOnFrame32) {
  const uint64_t startFrame = world.time().frameCount();
  runner.StartRoutine(runner.WaitThenNote(0.5));
  EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin"}));
  // Half a second is 32 frames of 1/64 s; after 31 only 0.484375 s have passed and the wait must
  // still hold.
  Step(31);
  EXPECT_EQ(runner.steps.size(), 1u) << "not before 0.5 s have passed";
  Step();
  EXPECT_EQ(runner.resumedOnFrame, startFrame + 32);
  EXPECT_EQ(runner.alive, 0) << "a finished routine's frame is freed";
}

TEST_F(RoutineTest, StoppedOrDeactivatedOrDestroyedRoutinesNeverResumeAndAreFreed) {
  enum class How { StopOne, StopAll, Deactivate, Destroy };
  for (How how : {How::StopOne, How::StopAll, How::Deactivate, How::Destroy}) {
    SceneObject& o = Make("r");
    Runner& r = o.AddComponent<Runner>();
    Step();
    const RoutineHandle h = r.StartRoutine(r.Forever());
    Step(2);
    EXPECT_EQ(r.alive, 1);
    switch (how) {
      case How::StopOne: r.StopRoutine(h); break;
      case How::StopAll: r.StopAllRoutines(); break;
      case How::Deactivate: o.SetActive(false); break;
      case How::Destroy: world.Destroy(o); break;
    }
    const int alive = how == How::Destroy ? 1 : 0;  // destruction waits for the end of the frame
    EXPECT_EQ(r.alive, alive);
    const size_t ticks = r.steps.size();
    if (how != How::Destroy) {
      Step(3);
      EXPECT_EQ(r.steps.size(), ticks) << "resumed after being stopped";
      EXPECT_EQ(r.alive, 0);
      if (how == How::Deactivate) {
        o.SetActive(true);
        Step(2);
        EXPECT_EQ(r.steps.size(), ticks) << "reactivation does not bring a routine back";
      }
    } else {
      // The coming Step destroys r, after which r.alive cannot be read, so the world's own count
      // is used. It is 1 because the earlier passes left no routine alive and the fixture's runner
      // started none.
      EXPECT_EQ(world.routines().liveCount(), 1u);
      Step();
      EXPECT_EQ(world.routines().liveCount(), 0u);
      continue;  // o is gone
    }
    world.Destroy(o);
    Step();
  }
}

TEST_F(RoutineTest, NestedRoutinesRunInline) {
  runner.StartRoutine(runner.Parent());
  // Child 1 resumes in the first frame and the parent goes straight on into child 2, which resumes
  // in the second; the third frame shows that nothing further is added.
  Step(3);
  EXPECT_EQ(runner.steps, (std::vector<std::string>{"parent begin", "child 1", "child 2", "parent end"}));
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaitsResumeInTheirPhases) {
  world.time().SetFixedDeltaTime(1.0f / 32.0f);  // a fixed step every other frame
  const uint64_t f = world.time().frameCount();
  runner.StartRoutine(runner.EndOfFrameThenFixed());
  Step();
  ASSERT_EQ(runner.steps.size(), 1u);
  EXPECT_EQ(runner.steps[0], "end of frame " + std::to_string(f + 1));
  // The wait begins at the end of frame f + 1. With one fixed step per two frames, f + 2 has none
  // and the next falls in f + 3.
  Step(2);
  ASSERT_EQ(runner.steps.size(), 2u);
  EXPECT_EQ(runner.steps[1], "fixed " + std::to_string(f + 3));
}

TEST_F(RoutineTest, UntilAndAwaitingAStartedRoutine) {
  bool flag = false;
  runner.StartRoutine(runner.UntilFlag(&flag));
  const RoutineHandle waiter = runner.StartRoutine(runner.WaitThenNote(0.25));
  runner.StartRoutine(runner.AwaitOther(waiter));
  Step(3);
  EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin"}));
  flag = true;
  Step();
  EXPECT_EQ(runner.steps.back(), "flag seen");
  StepSeconds(0.25);
  EXPECT_EQ(runner.steps.back(), "other ended");
  // Awaiting one that has already ended goes on at once.
  runner.StartRoutine(runner.AwaitOther(waiter));
  EXPECT_EQ(runner.steps.back(), "other ended");
  // back() was already "other ended" before the second start, so only the count shows that the new
  // routine ran through without a step.
  EXPECT_EQ(std::count(runner.steps.begin(), runner.steps.end(), "other ended"), 2);
}

TEST_F(RoutineTest, ARoutineMayStopItselfDisableItsComponentOrDeactivateItsObject) {
  struct Case {
    Runner::SelfHarm how;
    bool resumesAfter;
  };
  for (const Case c : {Case{Runner::SelfHarm::Stop, false}, Case{Runner::SelfHarm::Disable, true},
                       Case{Runner::SelfHarm::Deactivate, false}}) {
    SceneObject& o = Make("harm");
    Runner& r = o.AddComponent<Runner>();
    Step();
    r.self = r.StartRoutine(r.HarmSelf(c.how));
    Step();
    EXPECT_EQ(r.steps, (std::vector<std::string>{"kept running to the next wait"}));
    // Only the disabled case adds a second entry here and then finishes by itself; the other two
    // were freed at their wait, so alive is 0 in all three.
    Step(2);
    // Disabling a component leaves its routines running; stopping or deactivating ends them.
    EXPECT_EQ(r.steps.size(), c.resumesAfter ? 2u : 1u);
    EXPECT_EQ(r.alive, 0);
    world.Destroy(o);
    Step();
  }
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
  runner.sceneObject().SetActive(false);
  const RoutineHandle h = runner.StartRoutine(runner.Forever());
  EXPECT_FALSE(h);
  EXPECT_EQ(runner.alive, 0);
  EXPECT_TRUE(world.log().Contains("inactive"));
}

}  // namespace

namespace {

class Metronome : public Component {
 public:
  std::vector<uint64_t> tickFrames;
  Routine EverySecond() {
    for (;;) {
      co_await Wait(1.0);
      tickFrames.push_back(world().time().frameCount());
    }
  }
};

class RoutineTimingTest : public TestWorld {};

TEST_F(RoutineTimingTest, AOneSecondWaitLoopTicksEverySecondAtCommonFrameTimes) {
  // 0.02f lies slightly below 0.02, so fifty of them add up to just under 1 s, yet the tick
  // belongs on frame 50. 1/64 is exact and serves as the plain case.
  for (const float frame : {1.0f / 64.0f, 1.0f / 60.0f, 0.02f, 0.01f}) {
    SCOPED_TRACE("frame time " + std::to_string(frame));
    engine::World w;
    Metronome& m = w.CreateObject("metronome").AddComponent<Metronome>();
    w.Frame(frame);
    const uint64_t start = w.time().frameCount();
    m.StartRoutine(m.EverySecond());
    // Rounding matters: 1/60 as a float is a little too large, so the quotient falls just below 60
    // and truncation would give 59.
    const int perSecond = static_cast<int>(std::lround(1.0 / frame));
    for (int i = 0; i < 5 * perSecond; ++i) w.Frame(frame);
    ASSERT_EQ(m.tickFrames.size(), 5u) << "a frame short of each second must not push the tick a frame late";
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(m.tickFrames[k], start + (k + 1) * static_cast<uint64_t>(perSecond));
  }
}

}  // namespace

namespace {

class FrameNoter : public Component {
 public:
  std::vector<uint64_t> frames;
  bool startInUpdate = false;
  Routine EveryFrame() {
    for (;;) {
      co_await NextFrame();
      frames.push_back(world().time().frameCount());
    }
  }
  void Update() override {
    // exchange clears the flag as it reads it, so one routine starts, not one per Update.
    if (std::exchange(startInUpdate, false)) StartRoutine(EveryFrame());
  }
};

TEST_F(RoutineTimingTest, ANextFrameWaitResumesOnceInEachLaterFrameWhereverItWasAskedFor) {
  auto& between = Make("between").AddComponent<FrameNoter>();
  auto& inUpdate = Make("in update").AddComponent<FrameNoter>();
  Step();
  const uint64_t f = world.time().frameCount();
  between.StartRoutine(between.EveryFrame());  // between frames
  inUpdate.startInUpdate = true;               // during the next frame's Update, before the routines run
  Step(3);
  EXPECT_EQ(between.frames, (std::vector<uint64_t>{f + 1, f + 2, f + 3}));
  EXPECT_EQ(inUpdate.frames, (std::vector<uint64_t>{f + 2, f + 3})) << "never in the frame it was asked for";
}

}  // namespace
