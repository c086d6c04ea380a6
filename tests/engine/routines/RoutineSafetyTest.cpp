// Routine lifetimes and failures: who owns a nested frame, what an exception
// does, and how deep a chain of nested routines runs on the stack.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "LiveCounter.h"
#include "engine/routines/Waits.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Anything that would let a routine kept in a variable be awaited.
template <class T>
concept AwaitableAsLvalue = requires(T& t) { t.operator co_await(); } || requires(T& t) { t.await_ready(); };
static_assert(!AwaitableAsLvalue<Routine>, "a Routine in a variable must not be awaitable");
static_assert(requires(Routine r) { std::move(r).operator co_await(); }, "a temporary Routine is awaitable");

using Alive = testing_support::LiveCounter;

class Thrower : public Component {
 public:
  int alive = 0;
  std::vector<std::string> steps;

  Routine ThrowAfter(int frames) {
    Alive a(&alive);
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error("the basket is empty");
  }
  Routine ThrowsInside() {
    Alive a(&alive);
    steps.push_back("outer begin");
    co_await ThrowAfter(1);
    steps.push_back("outer went on");  // must never run
  }
  Routine Ticks() {
    for (;;) {
      co_await NextFrame();
      steps.push_back("tick");
    }
  }
  Routine Child() {
    Alive a(&alive);
    co_await NextFrame();
  }
  Routine ParentThatWaitsOn() {
    co_await Child();
    steps.push_back("child done");
    co_await Wait(10.0);
  }

  // Frame addresses seen at the top and at the bottom of a chain of nested routines.
  std::uintptr_t topFrame = 0;
  std::uintptr_t bottomFrame = 0;
  Routine Deep(int depth, int total) {
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (depth == total) topFrame = here;
    if (depth == 0) {
      bottomFrame = here;
      co_return;
    }
    co_await Deep(depth - 1, total);
  }
};

class RoutineSafetyTest : public TestWorld {
 protected:
  SceneObject& object = Make("picker");
  Thrower& thrower = object.AddComponent<Thrower>();
  void SetUp() override {
    world.log().SetEchoToStderr(false);
    Step();
  }
};

TEST_F(RoutineSafetyTest, AnExceptionIsLoggedWithItsOwnerAndStopsOnlyThatRoutine) {
  thrower.StartRoutine(thrower.Ticks());
  for (const int frames : {0, 2}) {  // thrown before the first wait, and after two frames
    world.log().Clear();
    const RoutineHandle h = thrower.StartRoutine(thrower.ThrowAfter(frames));
    Step(3);
    EXPECT_FALSE(world.routines().IsRunning(h));
    EXPECT_TRUE(world.log().Contains("'picker'")) << "names the owner";
    EXPECT_TRUE(world.log().Contains("the basket is empty")) << "gives what() of the exception";
    EXPECT_EQ(thrower.alive, 0) << "the frame that threw is freed";
  }
  const size_t ticks = thrower.steps.size();
  Step();
  EXPECT_EQ(thrower.steps.size(), ticks + 1) << "other routines go on";
  EXPECT_EQ(world.routines().liveCount(), 1u);
}

TEST_F(RoutineSafetyTest, AnExceptionInANestedRoutineEndsTheWholeChain) {
  thrower.StartRoutine(thrower.ThrowsInside());
  Step(3);
  EXPECT_EQ(thrower.steps, (std::vector<std::string>{"outer begin"}));
  EXPECT_EQ(thrower.alive, 0);
  EXPECT_EQ(world.routines().liveCount(), 0u);
  EXPECT_TRUE(world.log().Contains("the basket is empty"));
}

TEST_F(RoutineSafetyTest, ANestedRoutineIsFreedWhenItFinishesNotWhenItsParentDoes) {
  const RoutineHandle h = thrower.StartRoutine(thrower.ParentThatWaitsOn());
  EXPECT_EQ(thrower.alive, 1);
  Step();
  EXPECT_EQ(thrower.steps, (std::vector<std::string>{"child done"}));
  EXPECT_EQ(thrower.alive, 0) << "the finished child's frame is gone while the parent waits";
  EXPECT_TRUE(world.routines().IsRunning(h));
}

TEST_F(RoutineSafetyTest, DeepChainsOfNestedRoutinesDoNotGrowTheStack) {
  constexpr int kDepth = 10000;
  const RoutineHandle h = thrower.StartRoutine(thrower.Deep(kDepth, kDepth));
  EXPECT_FALSE(world.routines().IsRunning(h));
  ASSERT_NE(thrower.topFrame, 0u);
  ASSERT_NE(thrower.bottomFrame, 0u);
  const std::uintptr_t grown = thrower.topFrame > thrower.bottomFrame ? thrower.topFrame - thrower.bottomFrame
                                                                      : thrower.bottomFrame - thrower.topFrame;
  // Resuming each level with a plain call would take tens of bytes per level (hundreds of KB here).
  EXPECT_LT(grown, 16u * 1024u) << "the stack grew by " << grown << " bytes over " << kDepth << " levels";
}

}  // namespace
