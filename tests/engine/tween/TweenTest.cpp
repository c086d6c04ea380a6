/*
 * Runs single tweens in a test world and checks where the value stands after a known number of
 * frames, which callbacks ran and what was logged. A tween starts when one of the Tweens functions
 * is called; TweenManager then advances it in each frame, after Update and before LateUpdate,
 * until it ends, is killed or loses its target object. Handles are copyable and may outlive their
 * tween. Steps are 1/64 s unless a test sets dt or passes its own frame times, so many results are
 * exact and are compared without a tolerance. The last tests compare a lone tween with one in a
 * sequence and with a timed wait.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "TweenWaiter.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// A value tween names the object it writes into, or says plainly that the value belongs to the world.
template <class W>
concept ValueTweenWithoutTarget = requires(W& w, std::function<float()> get, std::function<void(float)> set) {
  // The expression is checked by the compiler and not run: the concept is true when this call
  // would compile for W.
  Tweens::To(w, get, set, 1.0f, 1.0f);
};
template <class W>
concept WorldValueTween = requires(W& w, std::function<float()> get, std::function<void(float)> set) {
  Tweens::WorldValueTo(w, get, set, 1.0f, 1.0f);
};
static_assert(!ValueTweenWithoutTarget<World>, "a value tween without a target object must be asked for by name");
// Keeps the assertion above honest: the same arguments do compile under the other name, so the
// refusal there does not come from a badly formed getter or setter.
static_assert(WorldValueTween<World>);

class TweenTest : public TestWorld {
 protected:
  // These three are initialised from top to bottom, and the last refers into the object made just
  // before it, so their order matters.
  TweenManager& tweens = world.system<TweenManager>();
  SceneObject& box = Make("box");
  Transform& t = box.transform();

  // Counts over everything logged since the world was made. Tests that expect exactly 1 therefore
  // also prove that no earlier step logged the same message.
  int CountLog(LogLevel level, const std::string& fragment) {
    int n = 0;
    for (const LogLine& l : world.log().lines())
      if (l.level == level && l.text.find(fragment) != std::string::npos) ++n;
    return n;
  }
};

// Goes through 48 combinations of duration, curve and frame pattern on the same box.
TEST_F(TweenTest, LandsExactlyOnItsEndAfterItsDurationWhateverTheFrameTimes) {
  const std::vector<std::vector<float>> frameTimes = {
      {0.1f},  // ten of these sum just short of 0.3f in floats
      {0.013f, 0.051f, 0.0071f, 0.1f, 0.033f},
      {1.0f / 64.0f},
      {0.25f},
  };
  const Vector3 start(0.4f, 1.1f, -3.0f);
  const Vector3 end(1.7f, -2.3f, 0.9f);
  for (const float duration : {0.3f, 0.7f, 1.0f}) {
    for (const Ease ease : {Ease::OutQuad, Ease::Linear, Ease::InOutElastic, Ease::OutBounce}) {
      for (const auto& pattern : frameTimes) {
        SCOPED_TRACE("duration " + std::to_string(duration) + ", " + std::string(EaseName(ease)) + ", first dt " +
                     std::to_string(pattern[0]));
        t.SetPosition(start);
        int completed = 0;
        // The duration and the frame pattern are independent, so in many rounds the last frame
        // reaches past the end; the surplus must not push the value beyond it.
        Tween tween = Tweens::Move(t, end, duration).SetEase(ease).OnComplete([&] { ++completed; });
        double played = 0.0;
        // Float frame times summed may fall a hair short of the duration; that counts as arrived.
        for (size_t i = 0; played < duration - 1e-6; ++i) {
          // Checked before each frame that is still due, so together with the check after the loop
          // it pins the end to one particular frame.
          EXPECT_TRUE(tween.IsActive()) << "ended early, after " << played << " s";
          const float dt = pattern[i % pattern.size()];
          world.Frame(dt);
          // Kept in double so that the test's own sum adds almost no rounding. Three frames of
          // 0.1f make about 0.3000000045, while 0.3f is about 0.3000000119; without the 1e-6
          // margin the loop would ask for a fourth frame from a tween that has ended.
          played += dt;
        }
        // Exact equality, also for the elastic and bounce curves: the last write has to be the end
        // value itself and not a start plus a rounded difference.
        EXPECT_EQ(t.position(), end);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(completed, 1);
        Step(3);
        EXPECT_EQ(t.position(), end) << "a finished tween leaves the value alone";
      }
    }
  }
}

TEST_F(TweenTest, YoyoLoopsComeBackExactlyToTheStartAndOddCountsEndAtTheEnd) {
  const Vector3 start(0.3f, -1.7f, 2.9f);
  const Vector3 end(5.1f, 0.2f, -0.7f);
  const float uneven[] = {0.021f, 0.0133f, 0.047f, 0.009f};
  for (const int32_t loops : {2, 3, 4}) {
    SCOPED_TRACE(loops);
    t.SetPosition(start);
    Tween tween = Tweens::Move(t, end, 0.35f).SetEase(Ease::OutCubic).SetLoops(loops, LoopType::Yoyo);
    // Runs until the tween ends by itself, so a loop count that was not honoured would hang here
    // instead of failing.
    for (int i = 0; tween.IsActive(); ++i) world.Frame(uneven[i % 4]);
    // Even counts finish on a way back and odd ones on a way out. The comparison is exact, so
    // reversing must not gather rounding errors.
    EXPECT_EQ(t.position(), loops % 2 == 0 ? start : end);
  }
}

TEST_F(TweenTest, LoopBoundariesCarryTheLeftoverTimeIntoTheNextCycle) {
  // Step uses the fixture's dt, so from here each frame is 0.3 s and cycle ends fall in the middle
  // of a frame.
  dt = 0.3f;
  t.SetPosition(Vector3::zero());
  Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
  Step(4);  // 1.2 s: 0.2 s into the second cycle
  // Dropping the leftover at the boundary would start the second cycle at 0 instead of 0.2.
  EXPECT_NEAR(t.position().x, 0.2f, 1e-5f);
  Step(3);  // 2.1 s
  EXPECT_NEAR(t.position().x, 0.1f, 1e-5f);

  SceneObject& other = Make("yoyo");
  Tweens::MoveX(other.transform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // The first tween still has 0.9 s to run and goes on beside this one; they move different
  // objects, so neither disturbs the other.
  Step(4);  // 1.2 s: 0.2 s on the way back
  EXPECT_NEAR(other.transform().position().x, 0.8f, 1e-5f);
}

TEST_F(TweenTest, AnEndlessYoyoKeepsReversing) {
  Tween tween = Tweens::MoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  // 10.125 s is 20.25 cycles of 0.5 s. Cycle 20 is even and runs outwards, a quarter done: x =
  // 0.25.
  StepSeconds(10.125);  // cycle 20, on the way out
  EXPECT_NEAR(t.position().x, 0.25f, 1e-5f);
  float previous = t.position().x;
  Step();
  EXPECT_GT(t.position().x, previous);
  // One frame is taken off because the direction check above already used it. 10.625 s is 21.25
  // cycles, and a quarter of the way back from 1 is 0.75.
  StepSeconds(0.5 - dt);  // 10.625 s: cycle 21, on the way back
  EXPECT_NEAR(t.position().x, 0.75f, 1e-5f);
  previous = t.position().x;
  Step();
  EXPECT_LT(t.position().x, previous);
  EXPECT_TRUE(tween.IsActive());
  // With true the loops are counted in, and an endless tween then has no finite length.
  EXPECT_TRUE(std::isinf(tween.Duration(true)));
}

TEST_F(TweenTest, ADelayCountsOnlyBeforeTheFirstCycle) {
  Tween tween = Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2);
  StepSeconds(0.5);
  EXPECT_EQ(t.position().x, 0.0f);
  // 1 s in all: 0.5 s of waiting and half of the first cycle.
  StepSeconds(0.5);
  EXPECT_NEAR(t.position().x, 0.5f, 1e-6f);
  StepSeconds(0.75);  // 1.75 s: the second cycle began at 1.5 s
  // A delay repeated before each cycle would still hold the tween at this moment, since the second
  // cycle would not begin until 2 s.
  EXPECT_NEAR(t.position().x, 0.25f, 1e-6f);
  // The end lies at 0.5 + 2 * 1 = 2.5 s. Stopping a frame earlier shows that it does not end too
  // soon.
  StepSeconds(0.75 - dt);
  EXPECT_TRUE(tween.IsActive());
  Step();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(t.position().x, 1.0f);
}

TEST_F(TweenTest, ASpeedBasedMoveTakesTheDistanceDividedByTheSpeed) {
  t.SetPosition(Vector3(1.0f, 1.0f, 0.0f));
  // From (1, 1) to (4, 5) is 3 across and 4 up, so 5 units; at 2.5 units a second that takes 2 s.
  Tween tween = Tweens::MoveAtSpeed(t, Vector3(4.0f, 5.0f, 0.0f), 2.5f).SetEase(Ease::Linear);
  EXPECT_FLOAT_EQ(tween.Duration(), 2.0f) << "known before it starts";
  StepSeconds(1.0);
  EXPECT_NEAR(t.position().x, 2.5f, 1e-5f);
  // Half the distance is left, yet the length is unchanged: it is not worked out again from the
  // current position.
  EXPECT_FLOAT_EQ(tween.Duration(), 2.0f);
  StepSeconds(1.0 - dt);
  EXPECT_TRUE(tween.IsActive());
  Step();
  EXPECT_EQ(t.position(), Vector3(4.0f, 5.0f, 0.0f));
  EXPECT_FALSE(tween.IsActive());

  // The setting form reads the duration argument as a speed too; no distance ends at once.
  SceneObject& other = Make("other");
  // The object already stands at its local zero, so the distance is 0, and 0 / 3 gives a length of
  // 0 with no special case for the caller.
  Tween still = Tweens::LocalMove(other.transform(), Vector3::zero(), 3.0f).SetSpeedBased();
  EXPECT_EQ(still.Duration(), 0.0f);
  // Even a tween of no length ends in a frame and not inside the call that made it.
  Step();
  EXPECT_FALSE(still.IsActive());
}

TEST_F(TweenTest, AJumpReachesItsApexHalfwayAboveTheStraightPathAndLandsOnTheEnd) {
  struct Case {
    Vector3 from, to;
    int32_t jumps;
    std::vector<std::pair<int, float>> heightAboveLine;  // (frame, expected y above the straight path)
  };
  // The arc is a parabola: at a quarter of a 2 high jump it is 4 * 2 * 0.25 * 0.75 = 1.5 above the
  // path. Two jumps share the second, 32 frames each, so their tops are at frames 16 and 48 and
  // they touch the path at 32.
  const std::vector<Case> cases = {
      {{1, 0, 0}, {5, 0, -2}, 1, {{32, 2.0f}, {16, 1.5f}, {48, 1.5f}}},
      {{0, 0, 0}, {0, 4, 0}, 1, {{32, 2.0f}}},  // the arc rides on a rising path
      {{0, 0, 0}, {8, 0, 0}, 2, {{16, 2.0f}, {32, 0.0f}, {48, 2.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jumps);
    t.SetPosition(c.from);
    Tween tween = Tweens::Jump(t, c.to, 2.0f, c.jumps, 1.0f).SetEase(Ease::Linear);
    float highest = -1e9f;
    int highestFrame = 0;
    for (int frame = 1; frame <= 64; ++frame) {
      Step();
      const float along = frame / 64.0f;
      // Takes the straight path's height off, so the same numbers serve for level and rising
      // jumps. In the second case the top is at y = 4: 2 from the path and 2 from the arc.
      const float above = t.position().y - (c.from.y + (c.to.y - c.from.y) * along);
      for (const auto& [f, h] : c.heightAboveLine) {
        if (f == frame) {
          EXPECT_NEAR(above, h, 1e-4f) << "frame " << frame;
        }
      }
      // The small margin keeps a later frame that differs by rounding alone from taking the place
      // of the true top.
      if (above > highest + 1e-6f) {
        highest = above;
        highestFrame = frame;
      }
    }
    EXPECT_NEAR(highest, 2.0f, 1e-4f);
    // Two jumps reach the same height twice, and rounding may favour either, so the frame is
    // checked for a single jump alone.
    if (c.jumps == 1) {
      EXPECT_EQ(highestFrame, 32);
    }
    EXPECT_EQ(t.position(), c.to);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, ScalesUniformlyAndPerAxis) {
  // A single number scales all three axes to it.
  Tweens::Scale(t, 2.0f, 0.25f);
  StepSeconds(0.25);
  EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
  Tweens::ScaleY(t, 7.0f, 0.25f);
  StepSeconds(0.25);
  // x and z keep the 2 from the tween before: a one-axis tween must write back the other axes as
  // it finds them.
  EXPECT_EQ(t.localScale(), Vector3(2, 7, 2));
  Tweens::Scale(t, Vector3(1, 0.5f, 3), 0.25f);
  StepSeconds(0.25);
  EXPECT_EQ(t.localScale(), Vector3(1, 0.5f, 3));
}

TEST_F(TweenTest, RotatesToAnOrientationTheShortWayOrAngleByAngleBeyond360) {
  // Fast: straight to the end orientation.
  Tweens::Rotate(t, Vector3(0, 90, 0), 0.5f);
  StepSeconds(0.5);
  EXPECT_EQ(t.rotation(), Quaternion::Euler(0, 90, 0));

  // Two whole turns: the fast way there is nothing to turn; angle by angle it spins.
  t.SetRotation(Quaternion::identity());
  // 720 degrees is the same orientation as 0, and this mode turns from one orientation to the
  // other, so the box should stay still.
  Tweens::LocalRotate(t, Vector3(0, 720, 0), 1.0f, RotateMode::Fast).SetEase(Ease::Linear);
  StepSeconds(0.125);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), t.rotation()), 0.0f, 0.1f);
  // The first tween has 0.875 s left and would write the same rotation as the next one.
  tweens.KillAll();
  Tweens::LocalRotate(t, Vector3(0, 720, 0), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  // An eighth of 720 degrees is 90. The next eighth makes 180, and the full time ends two turns
  // later at the starting orientation.
  StepSeconds(0.125);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), t.rotation()), 90.0f, 0.1f);
  StepSeconds(0.125);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), t.rotation()), 180.0f, 0.1f);
  StepSeconds(0.75);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), t.rotation()), 0.0f, 0.1f);
}

TEST_F(TweenTest, RotatesByAnAmountAddedToTheStartAboutLocalOrWorldAxes) {
  const Quaternion start = Quaternion::Euler(10, 20, 30);
  struct Case {
    const char* name;
    // A function and not a finished tween, so that the tween is made after the box has been put
    // back to the start rotation.
    std::function<Tween()> make;
    Quaternion expected;
  };
  // The order of the product tells the axes apart: an added turn on the right of the start is
  // about the object's own axes, on the left about the world's.
  const std::vector<Case> cases = {
      {"local axis add", [&] { return Tweens::Rotate(t, Vector3(0, 0, 40), 0.5f, RotateMode::LocalAxisAdd); },
       start * Quaternion::Euler(0, 0, 40)},
      {"world axis add", [&] { return Tweens::Rotate(t, Vector3(0, 90, 0), 0.5f, RotateMode::WorldAxisAdd); },
       Quaternion::Euler(0, 90, 0) * start},
      {"about a local axis", [&] { return Tweens::LocalAxisRotate(t, Vector3(1, 0, 0), 60.0f, 0.5f); },
       start * Quaternion::AngleAxis(60, Vector3(1, 0, 0))},
      {"relative beyond 360", [&] {
         // Here the 400 degrees are added to the start's Euler angles, angle by angle, and not
         // multiplied on as a rotation like in the first three cases.
         return Tweens::Rotate(t, Vector3(0, 400, 0), 0.5f, RotateMode::FastBeyond360).SetRelative();
       },
       Quaternion::Euler(start.eulerAngles() + Vector3(0, 400, 0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.SetRotation(start);
    // The returned handle is dropped; the tween plays on without anyone holding it.
    c.make();
    StepSeconds(0.5);
    // Above 1 - 1e-6 the two orientations differ by less than about 0.17 degrees. It also asks for
    // the same sign, since q and -q are one orientation but give a product of -1.
    EXPECT_GT(Quaternion::Dot(t.rotation(), c.expected), 1.0f - 1e-6f);
  }

  // A there-and-back shake, as a tree does, comes back to exactly where it was.
  t.SetLocalRotation(start);
  const Quaternion before = t.localRotation();
  // Two loops of 0.05 s, out and back, so 0.1 s covers the whole shake.
  Tweens::LocalAxisRotate(t, Vector3(0, 0, 1), 5.0f, 0.05f).SetLoops(2, LoopType::Yoyo);
  StepSeconds(0.1);
  // Compared part by part, to within a few float steps, which is much tighter than the check on
  // the product above.
  EXPECT_FLOAT_EQ(t.localRotation().x, before.x);
  EXPECT_FLOAT_EQ(t.localRotation().y, before.y);
  EXPECT_FLOAT_EQ(t.localRotation().z, before.z);
  EXPECT_FLOAT_EQ(t.localRotation().w, before.w);
}

TEST_F(TweenTest, AnEndlessRevolutionRestartsEachTurnFromItsStartAngles) {
  t.SetEulerAngles(Vector3(0, 30, 0));
  // The end is the start plus 360 degrees, the same orientation, so it needs the mode that goes
  // angle by angle; the short way there would be nothing to turn.
  Tweens::Rotate(t, t.eulerAngles() + Vector3(0, 360, 0), 2.0f, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Restart);
  StepSeconds(2.5);  // a quarter into the second turn
  // 0.5 s of a 2 s turn is 90 degrees, added to the start of 30.
  EXPECT_GT(Quaternion::Dot(t.rotation(), Quaternion::Euler(0, 120, 0)), 1.0f - 1e-6f);
  // 4 s is the boundary between the second and third turns, where the angle is 30 again.
  StepSeconds(1.5);
  EXPECT_GT(Quaternion::Dot(t.rotation(), Quaternion::Euler(0, 30, 0)), 1.0f - 1e-6f);
}

TEST_F(TweenTest, ToDrivesFloatsVectorsAndColoursThroughAGetterAndASetter) {
  float f = 2.0f;
  Vector2 v2(0, 0);
  Vector3 v3(1, 1, 1);
  Color c = Color::white();
  Tweens::WorldValueTo(world, [&] { return f; }, [&](float x) { f = x; }, 4.0f, 0.5f).SetEase(Ease::Linear);
  Tweens::WorldValueTo(world, [&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2(10, -6), 0.5f).SetEase(Ease::Linear);
  Tweens::WorldValueTo(world, [&] { return v3; }, [&](Vector3 x) { v3 = x; }, Vector3(3, 0, 1), 0.5f).SetEase(Ease::Linear);
  Tweens::WorldValueTo(world, [&] { return c; }, [&](Color x) { c = x; }, Color::clear(), 0.5f).SetEase(Ease::Linear);
  // Halfway with linear easing, so each part should be the mean of its start and end: 2 and 4 give
  // 3, and white fading to clear gives 0.5 in all four channels, alpha included.
  StepSeconds(0.25);
  EXPECT_FLOAT_EQ(f, 3.0f);
  EXPECT_EQ(v2, Vector2(5, -3));
  EXPECT_EQ(v3, Vector3(2, 0.5f, 1));
  EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 0.5f));
  StepSeconds(0.25);
  EXPECT_EQ(f, 4.0f);
  EXPECT_EQ(v2, Vector2(10, -6));
  EXPECT_EQ(v3, Vector3(3, 0, 1));
  EXPECT_EQ(c, Color::clear());

  // Relative: the end is an offset from where the value starts.
  Tweens::WorldValueTo(world, [&] { return f; }, [&](float x) { f = x; }, -1.5f, 0.25f).SetRelative();
  StepSeconds(0.25);
  // f stood at 4 after the first tween, and 4 - 1.5 = 2.5. Read as an absolute target it would
  // have ended at -1.5.
  EXPECT_EQ(f, 2.5f);
}

TEST_F(TweenTest, KillStopsWhereItStandsWhileCompleteJumpsToTheEndAndReportsIt) {
  enum class How { Kill, KillCompleting, Complete };
  for (How how : {How::Kill, How::KillCompleting, How::Complete}) {
    // The three rounds share one box, so each begins from zero again.
    t.SetPosition(Vector3::zero());
    int completed = 0;
    int updates = 0;
    Tween tween = Tweens::MoveX(t, 2.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnUpdate([&] { ++updates; })
                      .OnComplete([&] { ++completed; });
    // A quarter of the way to 2 is 0.5, which is what a plain kill must leave behind.
    StepSeconds(0.25);
    switch (how) {
      case How::Kill: tween.Kill(); break;
      case How::KillCompleting: tween.Kill(true); break;
      case How::Complete: tween.Complete(); break;
    }
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(t.position().x, how == How::Kill ? 0.5f : 2.0f);
    EXPECT_EQ(completed, how == How::Kill ? 0 : 1);
    // Read after the tween has ended, so an update sent as part of completing does not matter;
    // later ones do.
    const int updatesBefore = updates;
    Step(5);
    EXPECT_EQ(updates, updatesBefore) << "an ended tween gets no more updates";
    EXPECT_EQ(completed, how == How::Kill ? 0 : 1);
  }
}

TEST_F(TweenTest, CompleteLandsWhereTheLoopsWouldEnd) {
  struct Case {
    const char* name;
    int32_t loops;
    LoopType type;
    float delay;
    float expectedX;
  };
  // In the loop cases 0.75 s is the middle of the second 0.5 s cycle. Two yoyo loops would finish
  // back at 0 and three restarts at 2. An endless yoyo has no last loop, so it goes to the target,
  // and a tween still in its 5 s delay skips the rest of it.
  const Case cases[] = {
      {"two yoyo loops come back", 2, LoopType::Yoyo, 0.0f, 0.0f},
      {"three restarts end at the end", 3, LoopType::Restart, 0.0f, 2.0f},
      {"endless yoyo on its way back ends at the end", -1, LoopType::Yoyo, 0.0f, 2.0f},
      {"still waiting out its delay", 1, LoopType::Restart, 5.0f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.SetPosition(Vector3::zero());
    int completed = 0;
    Tween tween = Tweens::MoveX(t, 2.0f, 0.5f).SetLoops(c.loops, c.type).SetDelay(c.delay).OnComplete([&] {
      ++completed;
    });
    StepSeconds(0.75);
    tween.Complete();
    EXPECT_EQ(t.position().x, c.expectedX);
    // Loops cut short do not add completions: the callback runs once for the whole tween.
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(TweenTest, AHandleWhoseTweenEndedIsSafeAndDoesNothing) {
  int completed = 0;
  Tween tween = Tweens::MoveX(t, 1.0f, 0.1f).OnComplete([&] { ++completed; });
  StepSeconds(0.2);
  ASSERT_FALSE(tween.IsActive());
  // Moves the box away from where the tween left it, so any late write through the old handle
  // would show.
  t.SetPosition(Vector3(9, 9, 9));
  // Covers two kinds of dead handle: one whose tween has ended and one that was never given a
  // tween. The copy made by the loop refers to the same ended tween.
  for (Tween h : {tween, Tween()}) {
    h.SetEase(Ease::InBack).SetDelay(1).SetLoops(3).SetId("x").SetTarget(box).SetSpeedBased().SetRelative();
    h.OnUpdate([] {}).OnComplete([&] { ++completed; });
    h.Pause();
    h.Play();
    // Neither this nor the completing kill below may run the callback again; the count stays at
    // the 1 from the real ending.
    h.Complete();
    h.Kill(true);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(h.Elapsed(), 0.0f);
    EXPECT_EQ(h.Duration(), 0.0f);
  }
  Step(3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(t.position(), Vector3(9, 9, 9));
}

TEST_F(TweenTest, ATweenMayKillOrCompleteItselfFromItsOwnCallbacks) {
  // Killed from its own update: no more updates, no completion, the value stays.
  int updates = 0;
  int completed = 0;
  // The callback holds the handle by reference, and the handle is assigned before the first step,
  // so it is filled in by the time an update runs.
  Tween self;
  self = Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
    // Kills during the third update, after that frame's value has been written, which is why x
    // ends at 3/64 and not 2/64.
    if (++updates == 3) self.Kill();
  });
  self.OnComplete([&] { ++completed; });
  Step(10);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(completed, 0);
  EXPECT_NEAR(t.position().x, 3.0f / 64.0f, 1e-6f);

  // Completed from its own update, and killed again from its own completion: one completion.
  SceneObject& other = Make("other");
  Tween again;
  int otherCompleted = 0;
  // The calls nest: the update completes the tween, completing runs this callback, and the
  // callback asks for a completing kill. The tween must count as ended before the callback starts,
  // or the kill would complete it a second time.
  again = Tweens::MoveX(other.transform(), 1.0f, 1.0f)
              .OnUpdate([&] { again.Complete(); })
              .OnComplete([&] {
                ++otherCompleted;
                again.Kill(true);
                again.OnComplete([] {});  // replacing its own running callback is harmless
              });
  Step(3);
  EXPECT_EQ(otherCompleted, 1);
  EXPECT_EQ(other.transform().position().x, 1.0f);
  // Both tweens are gone from the manager too, not merely inactive through their handles.
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndStartOtherTweensDuringThePass) {
  SceneObject& later = Make("later");
  SceneObject& started = Make("started");
  Tween victim;
  Tween fresh;
  int frames = 0;
  // The pass goes through tweens in the order they were made, so this callback runs before the
  // victim's turn in the same frame.
  Tweens::MoveX(t, 1.0f, 1.0f).OnUpdate([&] {
    if (++frames == 2) {
      victim.Kill();  // made after this one, so it has not advanced yet in this pass
      fresh = Tweens::MoveX(started.transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    }
  });
  victim = Tweens::MoveX(later.transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
  Step();
  // Proves that the victim was moving, so that standing still in the next frame can be put down to
  // the kill.
  const float victimAfterOneFrame = later.transform().position().x;
  EXPECT_GT(victimAfterOneFrame, 0.0f);
  Step();
  EXPECT_EQ(later.transform().position().x, victimAfterOneFrame) << "killed before its turn in the pass";
  EXPECT_EQ(started.transform().position().x, 0.0f) << "a tween made during the pass waits for the next";
  EXPECT_TRUE(fresh.IsActive());
  Step();
  // The first move comes in the frame after the one that made it, and by one frame's time: it does
  // not make up for the pass it missed.
  EXPECT_NEAR(started.transform().position().x, 1.0f / 64.0f, 1e-6f);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTargetObject) {
  SceneObject& parent = Make("parent");
  // Placed under the parent, so that destroying the parent must also end a tween that knows
  // nothing but the child.
  SceneObject& child = Make("child", &parent.transform());
  float value = 0.0f;
  int callbacks = 0;
  Tween onChild = Tweens::Move(child.transform(), Vector3(5, 5, 5), 1.0f).OnUpdate([&] { ++callbacks; });
  // This tween writes a local variable and no part of the object; naming the object as its target
  // is what ties it to the object's life.
  Tween withTarget = Tweens::To(parent, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                         .OnComplete([&] { ++callbacks; });
  Tween unrelated = Tweens::MoveX(t, 1.0f, 1.0f);
  Step(2);
  // Both callbacks add to one counter, so a late update and a late completion are both caught.
  const int before = callbacks;
  world.Destroy(parent);  // takes the child along at the end of the frame
  Step();
  EXPECT_FALSE(onChild.IsActive());
  EXPECT_FALSE(withTarget.IsActive());
  EXPECT_TRUE(unrelated.IsActive());
  const int afterDestroy = callbacks;
  EXPECT_LE(afterDestroy - before, 1) << "at most the last frame's update before the object went";
  onChild.Complete();  // must not touch the freed transform
  withTarget.Kill(true);
  Step(3);
  EXPECT_EQ(callbacks, afterDestroy);
}

TEST_F(TweenTest, KillsByTargetOrIdAndTellsWhetherAnIdIsTweening) {
  SceneObject& walker = Make("walker");
  // The id is given as a number here and looked up below as its decimal text, so the two forms
  // must name the same tween.
  Tweens::MoveX(walker.transform(), 1.0f, 1.0f).SetId(walker.instanceId());
  Tweens::Scale(walker.transform(), 2.0f, 1.0f).SetId(walker.instanceId());
  Tweens::MoveX(t, 1.0f, 1.0f).SetId("box");
  // Made for the world, then given a target: from then on a kill by target finds it as well.
  Tween bySetTarget = Tweens::WorldValueTo(world, [] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).SetTarget(box);
  Step();
  const std::string walkerId = std::to_string(walker.instanceId());
  EXPECT_TRUE(tweens.IsTweening(walkerId));
  EXPECT_EQ(tweens.KillById(walkerId), 2);
  EXPECT_FALSE(tweens.IsTweening(walkerId));
  EXPECT_TRUE(tweens.IsTweening("box"));
  // An id nobody uses is no error; the count of killed tweens is just 0.
  EXPECT_EQ(tweens.KillById("nobody"), 0);

  // Two: the move of the box's transform, whose target comes from the transform, and the value
  // tween given the box by SetTarget. The id on the move plays no part.
  EXPECT_EQ(tweens.KillByTarget(box, true), 2);
  EXPECT_FALSE(bySetTarget.IsActive());
  EXPECT_EQ(t.position().x, 1.0f) << "completed as asked";
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, APausedTweenHoldsItsPlaceUntilPlayedAgain) {
  Tween tween = Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
  StepSeconds(0.25);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  StepSeconds(1.0);
  // Exact, because 16 steps of 1/64 s add up without rounding. The paused second is longer than
  // the whole tween, so any time that leaked in would have finished it.
  EXPECT_EQ(t.position().x, 0.25f);
  EXPECT_TRUE(tween.IsActive());
  tween.Play();
  // 0.25 s before the pause and 0.75 s after it make up the full second.
  StepSeconds(0.75);
  EXPECT_EQ(t.position().x, 1.0f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, GoingPastTheCapacityWarnsOnceAndDropsNothing) {
  // Room for 3 tweens against the 10 started below, so the limit is passed in the middle of the
  // loop.
  tweens.SetCapacity(3, 1);
  std::vector<SceneObject*> objects;
  for (int i = 0; i < 10; ++i) {
    // Pointers are kept while more objects are made, so the test relies on objects keeping their
    // address.
    objects.push_back(&Make("o" + std::to_string(i)));
    Tweens::MoveX(objects.back()->transform(), 1.0f, 0.25f);
  }
  EXPECT_EQ(tweens.activeCount(), 10);
  EXPECT_GE(tweens.tweenCapacity(), 10);
  // One warning, although seven tweens come after the third: the message must not repeat for each
  // of them.
  EXPECT_EQ(CountLog(LogLevel::Warning, "capacity"), 1);
  StepSeconds(0.25);
  for (SceneObject* o : objects) EXPECT_EQ(o->transform().position().x, 1.0f);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, BadSettingsAreReportedAndTheTweenStillEndsWell) {
  // Reported when it is made, then treated like a tween of no length: the next frame puts it on
  // its end.
  Tween negative = Tweens::MoveX(t, 1.0f, -2.0f);
  EXPECT_EQ(CountLog(LogLevel::Error, "duration must be zero or more"), 1);
  Step();
  EXPECT_EQ(t.position().x, 1.0f);
  EXPECT_FALSE(negative.IsActive());

  // A speed of 0 would mean dividing by it; the move is reported and lands on its end in the next
  // frame instead.
  Tweens::MoveAtSpeed(t, Vector3(3, 0, 0), 0.0f);
  EXPECT_EQ(CountLog(LogLevel::Error, "speed must be above 0"), 1);
  Step();
  EXPECT_EQ(t.position().x, 3.0f);

  Tween forever = Tweens::MoveX(t, 0.0f, 0.1f).SetLoops(-7);
  EXPECT_EQ(CountLog(LogLevel::Warning, "SetLoops"), 1);
  StepSeconds(1.0);
  // After ten times its duration it still runs, so a negative count other than -1 is taken as
  // endless too.
  EXPECT_TRUE(forever.IsActive());
  // Without this the endless move would go on writing x while the jump below plays.
  forever.Kill();

  Tweens::Jump(t, Vector3(1, 0, 0), 1.0f, 0, 0.1f);
  EXPECT_EQ(CountLog(LogLevel::Warning, "at least 1 jump"), 1);
  StepSeconds(0.1);
  EXPECT_EQ(t.position(), Vector3(1, 0, 0));

  // With no getter there is no start value to read, so no tween is made and the handle is dead
  // from the start.
  EXPECT_FALSE(Tweens::WorldValueTo(world, {}, [](float) {}, 1.0f, 1.0f).IsActive());
  EXPECT_EQ(CountLog(LogLevel::Error, "getter and a setter"), 1);
}

class Probe : public Component {
 public:
  // -1 is a value the box does not reach here, so it marks a callback that has not run.
  float seenInUpdate = -1.0f;
  float seenInLateUpdate = -1.0f;
  // Keeps the position as it stands at this moment of the frame; comparing the two readings shows
  // where between them the tween was advanced.
  void Update() override { seenInUpdate = transform().position().x; }
  void LateUpdate() override { seenInLateUpdate = transform().position().x; }
};

TEST_F(TweenTest, AdvancesAfterUpdateAndBeforeLateUpdateByTheScaledFrameTime) {
  Probe& probe = box.AddComponent<Probe>();
  Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
  Step();
  // Still the old position: Update runs before the tween moves the box in this frame.
  EXPECT_EQ(probe.seenInUpdate, 0.0f);
  EXPECT_EQ(probe.seenInLateUpdate, 1.0f / 64.0f);
  world.time().SetTimeScale(0.5f);
  Step();
  // A full frame and then one at half speed: 1/64 + 0.5/64.
  EXPECT_EQ(t.position().x, 1.5f / 64.0f);
}

// --- Waiting for a tween in a routine ------------------------------------------------

using Waiter = testing_support::TweenWaiter;

TEST_F(TweenTest, ARoutineAwaitingATweenResumesOnceItCompletesOrIsKilled) {
  Waiter& waiter = box.AddComponent<Waiter>();
  Step();
  Tween tween = Tweens::MoveX(t, 1.0f, 0.5f);
  const uint64_t start = world.time().frameCount();
  waiter.StartRoutine(waiter.WaitFor(tween));
  // 0.5 s is 32 frames, so the routine must still be waiting after 31.
  Step(31);
  EXPECT_EQ(waiter.resumedOnFrame, 0u);
  Step();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(waiter.resumedOnFrame, start + 32) << "resumes in the frame the tween completes";

  Tween killed = Tweens::MoveX(t, 0.0f, 5.0f);
  waiter.resumedOnFrame = 0;
  // The tween would last 5 s, so a routine that resumes within a few frames was woken by the kill.
  waiter.StartRoutine(waiter.WaitFor(killed));
  Step(2);
  EXPECT_EQ(waiter.resumedOnFrame, 0u);
  killed.Kill();
  // One more frame is allowed, because the kill comes from outside the frame loop.
  Step();
  EXPECT_NE(waiter.resumedOnFrame, 0u);

  waiter.resumedOnFrame = 0;
  // No step follows: the routine has to run through its wait inside this call.
  waiter.StartRoutine(waiter.WaitFor(killed));
  EXPECT_NE(waiter.resumedOnFrame, 0u) << "an ended tween lets the routine go on at once";
}

}  // namespace

namespace {

class WaitNoter : public Component {
 public:
  uint64_t resumedOnFrame = 0;
  Routine WaitSeconds(double seconds) {
    // Gives up control until the time has passed; the next line therefore notes the frame in which
    // the wait ended.
    co_await Wait(seconds);
    resumedOnFrame = world().time().frameCount();
  }
};

// A tween on its own takes the pass's short way; the same tween as the whole of a
// sequence is played by the sequence. Both must write the same floats, bit for bit.
TEST_F(TweenTest, ATweenOnItsOwnWritesTheSameValuesAsThatTweenPlayedByASequence) {
  for (const float duration : {0.3f, 1.0f, 2.5f}) {
    for (const Ease ease : {Ease::OutQuad, Ease::Linear, Ease::InOutSine, Ease::OutBack}) {
      for (const float frame : {1.0f / 60.0f, 0.013f}) {
        SCOPED_TRACE("duration " + std::to_string(duration) + ", " + std::string(EaseName(ease)) + ", dt " +
                     std::to_string(frame));
        // The two values start equal and are written by separate tweens, so a difference can come
        // from the way they are played and nothing else.
        float alone = 2.0f, played = 2.0f;
        int aloneDone = 0, playedDone = 0;
        Tweens::WorldValueTo(
            world, [&] { return alone; }, [&](float v) { alone = v; }, 7.3f, duration)
            .SetEase(ease)
            .OnComplete([&] { ++aloneDone; });
        Tween inside = Tweens::WorldValueTo(
                           world, [&] { return played; }, [&](float v) { played = v; }, 7.3f, duration)
                           .SetEase(ease);
        Tweens::NewSequence(world).Append(inside).OnComplete([&] { ++playedDone; });
        // The longest case, 2.5 s in frames of 0.013 s, needs about 193 frames, so the cap matters
        // only if a tween does not end.
        for (int i = 0; i < 400 && (!aloneDone || !playedDone); ++i) {
          // Advances the manager directly, so the rest of a world frame plays no part and both
          // tweens get exactly this time.
          tweens.Advance(frame);
          // Compares the bits and not the numbers, so even 0 and -0 would count as different. The
          // assert stops at the first frame that differs.
          ASSERT_EQ(std::bit_cast<uint32_t>(alone), std::bit_cast<uint32_t>(played)) << "frame " << i;
          ASSERT_EQ(aloneDone, playedDone) << "frame " << i;
        }
        EXPECT_EQ(aloneDone, 1);
        EXPECT_EQ(alone, 7.3f);
      }
    }
  }
}

TEST(TweenAndWaitTest, AOneSecondWaitAndAOneSecondTweenStartedTogetherEndInTheSameFrame) {
  for (const float frame : {1.0f / 64.0f, 1.0f / 60.0f, 0.02f, 0.01f}) {
    SCOPED_TRACE("frame time " + std::to_string(frame));
    // A new world for each frame time, so no clock or rounding left from the round before can
    // shift the result.
    World w;
    SceneObject& o = w.CreateObject("o");
    auto& waiter = o.AddComponent<testing_support::TweenWaiter>();
    auto& noter = o.AddComponent<WaitNoter>();
    // A frame passes before the tween and the wait start, so both begin at the same point between
    // two frames.
    w.Frame(frame);
    Tween tween = Tweens::MoveX(o.transform(), 1.0f, 1.0f);
    waiter.StartRoutine(waiter.WaitFor(tween));
    noter.StartRoutine(noter.WaitSeconds(1.0));
    // The smallest frame time needs about 100 frames for a second; the cap of 200 keeps a lost
    // wake-up from hanging the test.
    for (int i = 0; i < 200 && (!waiter.resumedOnFrame || !noter.resumedOnFrame); ++i) w.Frame(frame);
    // Without this check, two routines that were never resumed would both hold 0 and pass as
    // equal.
    EXPECT_NE(noter.resumedOnFrame, 0u);
    // 1/60, 0.02 and 0.01 have no exact float, so their sums come out slightly off one second. The
    // tween and the wait must judge that small gap alike, or they would end a frame apart.
    EXPECT_EQ(waiter.resumedOnFrame, noter.resumedOnFrame);
  }
}

}  // namespace
