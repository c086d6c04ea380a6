/*
 * Plays sequences in a test world frame by frame and compares positions, callback frames and log
 * lines with values worked out from the timeline. Tweens are built first, handed to a sequence
 * through Append, Join or Insert, and from then on move with that sequence's clock. Unless a test
 * changes dt, a step is 1/64 s, a fraction floats hold exactly, so times such as 0.25 s fall on
 * whole frames. The handles kept by the tests show whether a sequence and the tweens inside it are
 * still active.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "TweenWaiter.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class SequenceTest : public TestWorld {
 protected:
  TweenManager& tweens = world.system<TweenManager>();
  SceneObject& box = Make("box");
  // Members are initialised in the order they are declared, so box has to stay above this
  // reference into it.
  Transform& t = box.transform();

  // Linear easing makes the expected position plain arithmetic: halfway through the time is
  // halfway along the path. The target is an absolute x, not an offset.
  Tween LinearX(float to, float duration) { return Tweens::MoveX(t, to, duration).SetEase(Ease::Linear); }
  // Searches the whole log since the world was made, so a test that checks several messages needs
  // a different fragment for each.
  bool Logged(LogLevel level, const std::string& fragment) {
    for (const LogLine& l : world.log().lines())
      if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
  }
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnOneTimeline) {
  int completed = 0;
  Sequence seq = Tweens::NewSequence(world)
                     .Append(LinearX(1.0f, 0.5f))                                        // 0 to 0.5
                     .Join(Tweens::ScaleY(t, 2.0f, 0.25f).SetEase(Ease::Linear))         // 0 to 0.25
                     .Append(LinearX(3.0f, 0.5f))                                        // 0.5 to 1
                     .Insert(0.25f, Tweens::MoveZ(t, 1.0f, 0.25f).SetEase(Ease::Linear))  // 0.25 to 0.5
                     .OnComplete([&] { ++completed; });
  // The latest end on the timeline counts, not the sum of the parts: the four tweens together last
  // 1.5 s, but two of them overlap the first move.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
  struct Expect {
    int frames;
    float x, scaleY, z;
  };
  // Frames are counted from the row before, so the rows add up to 48 frames, or 0.75 s.
  const Expect timeline[] = {
      {8, 0.25f, 1.5f, 0.0f},   // 0.125 s
      {8, 0.5f, 2.0f, 0.0f},    // 0.25 s
      {8, 0.75f, 2.0f, 0.5f},   // 0.375 s
      {8, 1.0f, 2.0f, 1.0f},    // 0.5 s
      {16, 2.0f, 2.0f, 1.0f},   // 0.75 s: the second move starts from where the first ended
  };
  for (const Expect& e : timeline) {
    Step(e.frames);
    SCOPED_TRACE(world.time().time());
    EXPECT_NEAR(t.position().x, e.x, 1e-5f);
    EXPECT_NEAR(t.localScale().y, e.scaleY, 1e-5f);
    EXPECT_NEAR(t.position().z, e.z, 1e-5f);
  }
  // 48 + 15 = 63 frames, one short of the full second; the next step must be the one that ends it.
  Step(15);
  EXPECT_TRUE(seq.IsActive());
  Step();
  EXPECT_EQ(t.position(), Vector3(3.0f, 0.0f, 1.0f));
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.activeCount(), 0) << "the tweens inside end with it";
}

TEST_F(SequenceTest, CallbacksAndIntervalsFireAtTheirTimes) {
  std::vector<std::pair<std::string, uint64_t>> fired;
  auto note = [&](std::string name) {
    // The name is captured by value because the parameter is gone once note returns, while fired
    // outlives the callbacks and can be held by reference.
    return [&fired, this, name] { fired.emplace_back(name, world.time().frameCount()); };
  };
  const uint64_t f0 = world.time().frameCount();
  Tweens::NewSequence(world)
      .AppendCallback(note("start"))
      .AppendInterval(0.5f)
      .AppendCallback(note("after interval"))
      .InsertCallback(0.25f, note("inserted"))
      .Append(LinearX(1.0f, 0.25f))
      .AppendCallback(note("end"))
      .OnComplete(note("complete"));
  StepSeconds(1.0);
  // At 64 frames a second, 0.25 s is frame 16, 0.5 s is 32 and 0.75 s is 48. The inserted callback
  // leaves the append point at 0.5 s, and a callback at the very end runs before OnComplete in the
  // same frame.
  const std::vector<std::pair<std::string, uint64_t>> expected = {
      {"start", f0 + 1}, {"inserted", f0 + 16}, {"after interval", f0 + 32}, {"end", f0 + 48}, {"complete", f0 + 48},
  };
  EXPECT_EQ(fired, expected);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartCarryingLeftoverTime) {
  // A 0.3 s frame does not divide the 1 s loop, so loop ends fall inside frames and the remainder
  // has to be carried over.
  dt = 0.3f;
  int starts = 0;
  int ends = 0;
  Sequence seq = Tweens::NewSequence(world)
                     .AppendCallback([&] { ++starts; })
                     .Append(LinearX(1.0f, 0.5f))
                     .Append(LinearX(2.0f, 0.5f))
                     .AppendCallback([&] { ++ends; })
                     .SetLoops(3, LoopType::Restart);
  Step(4);  // 1.2 s: 0.2 s into the second loop
  // 0.2 s of a 0.5 s move from 0 to 1 gives 0.4. Had the loop not put x back to 0 first, the move
  // would run from 2 towards 1 and stand at 1.6.
  EXPECT_NEAR(t.position().x, 0.4f, 1e-5f);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(ends, 1);
  Step(3);  // 2.1 s
  EXPECT_NEAR(t.position().x, 0.2f, 1e-5f);
  Step(3);  // 3.0 s
  EXPECT_EQ(t.position().x, 2.0f);
  EXPECT_EQ(starts, 3);
  // All three loops ran their closing callback, including the last, whose end coincides with the
  // end of the sequence.
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsComeBackExactlyAndEndlessOnesKeepReversing) {
  const Vector3 start(0.3f, -1.1f, 2.0f);
  const Vector3 a(4.0f, 2.0f, -1.0f);
  const Vector3 b(-2.0f, 0.5f, 7.0f);
  t.SetPosition(start);
  Sequence seq = Tweens::NewSequence(world)
                     .Append(Tweens::Move(t, a, 0.3f).SetEase(Ease::OutQuad))
                     .Append(Tweens::Move(t, b, 0.2f).SetEase(Ease::InOutSine))
                     .SetLoops(2, LoopType::Yoyo);
  const float uneven[] = {0.021f, 0.0133f, 0.047f, 0.009f};
  float closestToB = 1e9f;
  // The uneven frame times keep the turn at 0.5 s from falling on a frame, so the way back has to
  // be right without a frame exactly at the far end.
  for (int i = 0; seq.IsActive(); ++i) {
    world.Frame(uneven[i % 4]);
    closestToB = std::min(closestToB, Vector3::Distance(t.position(), b));
  }
  // The nearest frame comes at 0.4858 s, 0.0142 s before the turn. InOutSine is then about 1.2
  // percent short of b on a path about 10.1 long, which leaves a distance near 0.125.
  EXPECT_LT(closestToB, 0.15f) << "went out to the far end and turned there";
  EXPECT_EQ(t.position(), start);

  SceneObject& other = Make("other");
  Tweens::NewSequence(world)
      .Append(Tweens::MoveX(other.transform(), 1.0f, 0.25f).SetEase(Ease::Linear))
      .Append(Tweens::MoveX(other.transform(), 2.0f, 0.25f).SetEase(Ease::Linear))
      .SetLoops(-1, LoopType::Yoyo);
  // 5.125 s is 10.25 loops of 0.5 s. Counting from 0, even loops run outwards, and 0.125 s into
  // one is half of the first move: x = 0.5.
  StepSeconds(5.125);  // loop 10 (out): a quarter along
  EXPECT_NEAR(other.transform().position().x, 0.5f, 1e-5f);
  // Now 11.25 loops: 0.125 s back from x = 2 is half of the second move played in reverse, so 1.5.
  StepSeconds(0.5);  // loop 11 (back): a quarter back
  EXPECT_NEAR(other.transform().position().x, 1.5f, 1e-5f);
}

TEST_F(SequenceTest, KillStopsInPlaceAndCompleteJumpsToTheEnd) {
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "complete" : "kill");
    // Both rounds share the fixture's box, so the position left by the first has to be cleared.
    t.SetPosition(Vector3::zero());
    int completed = 0;
    // Handles to the inner tweens are kept so that the test can see them end together with the
    // sequence that took them.
    Tween first = LinearX(1.0f, 0.5f);
    Tween second = LinearX(3.0f, 0.5f);
    Sequence seq = Tweens::NewSequence(world).Append(first).Append(second).OnComplete([&] { ++completed; });
    StepSeconds(0.25);
    if (complete)
      seq.Complete();
    else
      seq.Kill();
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    // Killed at 0.25 s, the box stays halfway through the first move. Completing also carries it
    // through the second move, which had not begun.
    EXPECT_EQ(t.position().x, complete ? 3.0f : 0.5f);
    EXPECT_EQ(completed, complete ? 1 : 0);
    Step(40);
    EXPECT_EQ(t.position().x, complete ? 3.0f : 0.5f);
  }
}

TEST_F(SequenceTest, ATweensOwnDelayWaitsInsideItsSlot) {
  // Fade in, then after a pause move, with a fade out placed to end with the move.
  float alpha = 0.0f;
  // The getter and setter hold alpha by reference, so it must outlive the tweens that use it.
  auto fade = [&](float to, float duration) {
    return Tweens::WorldValueTo(world, [&] { return alpha; }, [&](float a) { alpha = a; }, to, duration).SetEase(Ease::Linear);
  };
  Sequence seq = Tweens::NewSequence(world)
                     .Append(fade(1.0f, 0.25f))
                     .Append(LinearX(4.0f, 0.5f).SetDelay(0.25f))
                     .Insert(0.75f, fade(0.0f, 0.25f));
  // 0.25 s of fade, 0.25 s of delay and 0.5 s of move: the delay takes up room on the timeline,
  // which is why the fade out at 0.75 s ends together with the move.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
  StepSeconds(0.5);
  EXPECT_EQ(alpha, 1.0f);
  EXPECT_EQ(t.position().x, 0.0f) << "still in its delay";
  StepSeconds(0.25);
  EXPECT_NEAR(t.position().x, 2.0f, 1e-5f);
  EXPECT_EQ(alpha, 1.0f);
  StepSeconds(0.125);
  // The fade out takes its start value when it begins, where alpha is 1. A start read while
  // building would have been 0, and alpha would not pass through 0.5 here.
  EXPECT_NEAR(alpha, 0.5f, 1e-5f);
  StepSeconds(0.125);
  EXPECT_EQ(alpha, 0.0f);
  EXPECT_EQ(t.position().x, 4.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, NestedSequencesRewindWithTheirParentsLoops) {
  // The inner sequence lasts 0.5 s, so two outer loops fill 1 s.
  Sequence inner = Tweens::NewSequence(world).Append(LinearX(1.0f, 0.25f)).Append(LinearX(2.0f, 0.25f));
  Sequence outer = Tweens::NewSequence(world).Append(inner).SetLoops(2, LoopType::Restart);
  StepSeconds(0.375);
  EXPECT_NEAR(t.position().x, 1.5f, 1e-5f);
  StepSeconds(0.25);  // 0.625 s: 0.125 s into the second loop
  // Halfway through the first inner move again, counted from x = 0: the outer loop has rewound
  // both inner moves and not just its own clock.
  EXPECT_NEAR(t.position().x, 0.5f, 1e-5f);
  StepSeconds(0.375);
  EXPECT_EQ(t.position().x, 2.0f);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, CallbacksMayKillTheSequenceOrTweensInsideIt) {
  // A callback that kills a later tween: the rest plays, that tween never moves.
  SceneObject& other = Make("other");
  Tween later = Tweens::MoveX(other.transform(), 5.0f, 0.25f);
  int completed = 0;
  Sequence seq = Tweens::NewSequence(world)
                     .Append(LinearX(1.0f, 0.25f))
                     .AppendCallback([&] { later.Kill(); })
                     .Append(later)
                     .OnComplete([&] { ++completed; });
  StepSeconds(0.5);
  EXPECT_EQ(t.position().x, 1.0f);
  EXPECT_EQ(other.transform().position().x, 0.0f);
  EXPECT_EQ(completed, 1);

  // A callback that kills its own sequence: nothing after it runs.
  int after = 0;
  // Declared before it is built because the callback holds it by reference. The callback first
  // runs in a later step, when the handle has been assigned.
  Sequence self;
  self = Tweens::NewSequence(world)
             .AppendCallback([&] { self.Kill(); })
             .AppendCallback([&] { ++after; })
             .Append(LinearX(9.0f, 0.25f))
             .OnComplete([&] { ++after; });
  StepSeconds(0.5);
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(after, 0);
  // x is still 1 from the first sequence, so the move to 9 did not start.
  EXPECT_EQ(t.position().x, 1.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ASequenceDiesSilentlyWhenAnObjectItMovesIsDestroyed) {
  SceneObject& crystal = Make("crystal");
  int completed = 0;
  Sequence seq = Tweens::NewSequence(world)
                     .Append(Tweens::MoveX(crystal.transform(), 1.0f, 0.5f))
                     .Append(LinearX(2.0f, 0.5f))
                     .OnComplete([&] { ++completed; });
  // Four frames are 0.0625 s, well inside the first move, so the sequence is using the crystal
  // when it goes.
  Step(4);
  world.Destroy(crystal);
  Step();
  EXPECT_FALSE(seq.IsActive());
  const float x = t.position().x;
  // Through the handle of a dead sequence this must neither jump the box to x = 2 nor report
  // completion.
  seq.Complete();
  // 80 frames are 1.25 s, longer than the whole sequence, so anything still running would show.
  Step(80);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(t.position().x, x);
}

TEST_F(SequenceTest, BadBuildingIsReportedAndTheTweenIsNotLost) {
  Sequence seq = Tweens::NewSequence(world).Append(LinearX(1.0f, 0.25f));
  // One frame of play closes the sequence to further building.
  Step();
  Tween late = Tweens::MoveZ(t, 2.0f, 0.25f);
  seq.Append(late);
  EXPECT_TRUE(Logged(LogLevel::Error, "before the sequence starts playing"));
  StepSeconds(0.25);
  EXPECT_EQ(t.position().z, 2.0f) << "the refused tween played on its own";

  Tween twice = LinearX(0.0f, 0.25f);
  Sequence a = Tweens::NewSequence(world).Append(twice);
  Sequence b = Tweens::NewSequence(world).Append(twice);
  EXPECT_TRUE(Logged(LogLevel::Error, "already belongs to a sequence"));
  a.Append(a);
  EXPECT_TRUE(Logged(LogLevel::Error, "cannot hold itself"));
  // The second sequence was refused the tween and stays empty, so its length is 0; the tween stays
  // with the first.
  EXPECT_EQ(b.Duration(), 0.0f);

  Sequence endless = Tweens::NewSequence(world).Append(LinearX(3.0f, 0.25f).SetLoops(-1));
  EXPECT_TRUE(Logged(LogLevel::Warning, "endless tween plays one cycle"));
  // An endless tween would give the sequence no end and nothing could follow it, so one 0.25 s
  // cycle is counted.
  EXPECT_FLOAT_EQ(endless.Duration(), 0.25f);
}

using Waiter = testing_support::TweenWaiter;

TEST_F(SequenceTest, ARoutineAwaitingASequenceResumesAfterItEnds) {
  Waiter& waiter = box.AddComponent<Waiter>();
  Step();
  Sequence seq = Tweens::NewSequence(world).Append(LinearX(1.0f, 0.25f)).AppendInterval(0.25f);
  const uint64_t start = world.time().frameCount();
  waiter.StartRoutine(waiter.WaitFor(seq));
  Step(31);
  // 0 stands for not resumed yet. The move ends on frame 16, so still waiting after 31 shows that
  // the closing interval is part of what is awaited.
  EXPECT_EQ(waiter.resumedOnFrame, 0u);
  Step();
  EXPECT_EQ(waiter.resumedOnFrame, start + 32) << "resumes in the frame the sequence ends";
}

}  // namespace
