// The world's clock at its edges: frame times it refuses, how far one frame may
// run the fixed steps, what holds game time still, and the real-time clock.

#include <cmath>
#include <limits>
#include <string>

#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class ClockTest : public TestWorld {
 protected:
  // The log is kept from stderr only, since refused frame times are logged on purpose and the
  // tests read them back.
  void SetUp() override { world.log().SetEchoToStderr(false); }
};

TEST_F(ClockTest, FrameTimesThatAreNotFiniteOrAreNegativeCountAsZero) {
  struct Case {
    const char* name;
    float dt;
  };
  for (const Case c : {Case{"NaN", std::numeric_limits<float>::quiet_NaN()}, Case{"infinity", INFINITY},
                       Case{"minus infinity", -INFINITY}, Case{"negative", -0.5f}}) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that the message found below comes from this frame and not an
    // earlier one.
    world.log().Clear();
    const double time = world.time().timeAsDouble();
    const uint64_t steps = world.time().fixedStepCount();
    world.Frame(c.dt);  // must return
    EXPECT_EQ(world.time().timeAsDouble(), time);
    EXPECT_EQ(world.time().fixedStepCount(), steps);
    EXPECT_EQ(world.time().deltaTime(), 0.0f);
    EXPECT_TRUE(world.log().Contains("Frame time"));
  }
  Step();
  EXPECT_EQ(world.time().deltaTime(), dt) << "the next good frame runs as usual";
}

TEST_F(ClockTest, OneFrameRunsAtMostAThirdOfASecondOfFixedSteps) {
  world.time().SetTimeScale(100.0f);
  const uint64_t before = world.time().fixedStepCount();
  world.Frame(0.25f);  // 25 s of game time
  const uint64_t ran = world.time().fixedStepCount() - before;
  // The cast drops the fraction, as only whole steps run: a cap of 1/3 s with steps of 0.02 s
  // would give 16.
  EXPECT_EQ(ran, static_cast<uint64_t>(Time::kMaxFixedTimePerFrame / world.time().fixedDeltaTime()));
  EXPECT_FLOAT_EQ(world.time().time(), 25.0f) << "game time itself is not cut";
}

TEST_F(ClockTest, APauseHoldStopsGameTimeAndKeepsTheScaleThatWasSetMeanwhile) {
  world.time().HoldPause();
  // Holds are counted, so game time moves again only after as many releases.
  world.time().HoldPause();  // two holders
  world.time().SetTimeScale(2.0f);
  Step(4);
  EXPECT_EQ(world.time().time(), 0.0f);
  world.time().ReleasePause();
  Step();
  EXPECT_EQ(world.time().time(), 0.0f) << "still held by the other";
  world.time().ReleasePause();
  Step();
  // Only the last of the six frames moves game time, at the scale set during the hold. Real time
  // counts all six: 4 + 1 + 1.
  EXPECT_FLOAT_EQ(world.time().time(), 2.0f * dt);
  EXPECT_EQ(world.time().timeScale(), 2.0f);
  EXPECT_FLOAT_EQ(world.time().realtimeSinceStartup(), 6.0f * dt) << "real time ran all along";
}

TEST_F(ClockTest, ARealTimeSourceCountsTimeWithoutFramesFromWhereTheFramesLeftOff) {
  // At 1/64 s a frame, this brings both clocks to exactly 1 s.
  Step(64);
  double wall = 0.0;
  // The source reads 0 when it is installed, yet real time stays at 1 s, because its time is added
  // to what the frames had counted. At 30 it gives 1 + 30 = 31, while game time waits for frames.
  world.time().SetRealtimeSource([&wall] { return wall; });
  EXPECT_FLOAT_EQ(world.time().realtimeSinceStartup(), 1.0f);
  wall = 30.0;  // a long pause: no frame runs
  EXPECT_FLOAT_EQ(world.time().realtimeSinceStartup(), 31.0f);
  EXPECT_FLOAT_EQ(world.time().time(), 1.0f);
}

}  // namespace
