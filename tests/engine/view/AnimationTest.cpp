// Animator parameters and states, and simple clip playback.

#include <gtest/gtest.h>

#include "engine/view/Animator.h"
#include "engine/view/SimpleAnimation.h"
#include "support/TestWorld.h"

namespace {

using engine::Animator;
using engine::SimpleAnimation;
using engine::WrapMode;

class AnimatorTest : public testing_support::TestWorld {
 protected:
  // The initializer runs for each test's own fixture object, so parameters and states never carry
  // over between tests.
  Animator& animator = Make("chef").AddComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersReadTheSameByNameAndByHash) {
  const int32_t speedHash = Animator::StringToHash("Speed");
  animator.SetFloat("Speed", 2.5f);
  animator.SetBool(Animator::StringToHash("Carrying"), true);
  animator.SetInteger("Fruit", 3);

  EXPECT_FLOAT_EQ(animator.GetFloat(speedHash), 2.5f);
  EXPECT_TRUE(animator.GetBool("Carrying"));
  EXPECT_EQ(animator.GetInteger(Animator::StringToHash("Fruit")), 3);
  // Writing through the hash has to find the entry made by name; a second entry would raise the
  // count below to 4.
  animator.SetFloat(speedHash, 0.5f);
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
  EXPECT_EQ(animator.parameterCount(), 3);

  // Never set: reads as nothing, and makes nothing.
  EXPECT_FALSE(animator.GetBool("Jumping"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Height"), 0.0f);
  EXPECT_EQ(animator.parameterCount(), 3);
}

TEST_F(AnimatorTest, HashesAreStableAcrossRuns) {
  // 32-bit FNV-1a: hashes kept in constants or saved data must never change.
  EXPECT_EQ(Animator::StringToHash(""), static_cast<int32_t>(2166136261u));
  // The value is above the largest int32_t, so the cast makes it negative. Hashes are compared as
  // signed numbers throughout.
  EXPECT_EQ(Animator::StringToHash("a"), static_cast<int32_t>(0xe40c292cu));
  EXPECT_NE(Animator::StringToHash("Run"), Animator::StringToHash("run"));
}

TEST_F(AnimatorTest, SettingAParameterAsAnotherTypeIsReportedAndKeepsTheValue) {
  animator.SetBool("Open", true);
  // The first type given to a name wins: the float is dropped, the bool stays true, and reading
  // the name as a float gives 0 instead of a converted 1.
  animator.SetFloat("Open", 3.0f);
  EXPECT_TRUE(animator.GetBool("Open"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Open"), 0.0f);
  EXPECT_TRUE(world.log().Contains("parameter 'Open' is a bool, not a float"));

  animator.SetFloat("Blend", 0.25f);
  // A NaN is refused and the last good value stays.
  animator.SetFloat("Blend", NAN);
  EXPECT_FLOAT_EQ(animator.GetFloat("Blend"), 0.25f);
}

TEST_F(AnimatorTest, TriggerMovesToItsStateOnceAndIsConsumed) {
  animator.AddState("Idle");
  animator.AddState("Wave", 0.5f, false);
  animator.AddTransition("Idle", "Wave", "Greet");
  // This frame starts the animator in the first state added. With no trigger set, the transition
  // must not fire.
  Step();
  EXPECT_EQ(animator.currentStateName(), "Idle");

  animator.SetTrigger("Greet");
  // A trigger is readable as a bool until a transition uses it up, which is how the test sees it
  // being consumed.
  EXPECT_TRUE(animator.GetBool("Greet"));
  Step();
  EXPECT_EQ(animator.currentStateName(), "Wave");
  EXPECT_FALSE(animator.GetBool("Greet"));

  // Only from Idle: a trigger set while waving stays set and changes nothing.
  animator.SetTrigger("Greet");
  Step();
  EXPECT_EQ(animator.currentStateName(), "Wave");
  EXPECT_TRUE(animator.GetBool("Greet"));
  animator.ResetTrigger("Greet");
  EXPECT_FALSE(animator.GetBool("Greet"));
}

TEST_F(AnimatorTest, StateTimeAdvancesWithSpeedAndHoldsAtTheEndUnlessLooping) {
  animator.AddState("Walk", 1.0f, true);
  animator.AddState("Sit", 0.25f, false);
  Step();  // starts; the first update already counts a frame
  animator.Play("Walk");
  animator.speed = 2.0f;
  // 32 frames are 0.5 s, doubled to 1 s of a 1 s state, so the normalized time is 1. The next 16
  // frames add another 0.5; the value counts whole loops and does not wrap back to 0.
  Step(32);  // half a second at double speed
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.0f);
  Step(16);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.5f);  // loops on

  animator.Play(Animator::StringToHash("Sit"));
  EXPECT_EQ(animator.currentStateHash(), Animator::StringToHash("Sit"));
  // The speed is still 2, so this is 2 s in a state 0.25 s long. Without the hold at the end the
  // result would be 8.
  Step(64);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, PlayingAnUnknownStateIsReportedAndStaysPut) {
  animator.AddState("Idle");
  // No frame has run yet, so the current state already reads as the first one added, and the
  // failed call leaves it there.
  EXPECT_FALSE(animator.Play("Dance"));
  EXPECT_EQ(animator.currentStateName(), "Idle");
  EXPECT_TRUE(world.log().Contains("no state named 'Dance'"));
}

class SimpleAnimationTest : public testing_support::TestWorld {
 protected:
  SimpleAnimation& anim = Make("door").AddComponent<SimpleAnimation>();
};

TEST_F(SimpleAnimationTest, ClipAdvancesByThePlaybackSpeed) {
  struct Case {
    float speed;
    float clipSpeed;
    float expected;  // normalized time after a quarter second of a 1 s clip
  };
  // Both speeds multiply: 0.25 s at speed 2 and clip speed 1.5 covers 0.75 of the clip. Speed 0
  // freezes the time but still counts as playing.
  const Case cases[] = {{1, 1, 0.25f}, {2, 1, 0.5f}, {0.5f, 1, 0.125f}, {2, 1.5f, 0.75f}, {0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", clip speed " << c.clipSpeed);
    // Switched off before the first frame, so that only the explicit Play below starts the clip.
    anim.playAutomatically = false;
    // The same name is added on each pass and the new clip has to replace the old one. If the
    // first were kept, the row with clip speed 1.5 would give 0.5 instead of 0.75. Play must also
    // restart from 0, as the clip from the pass before is still running.
    anim.AddClip({"Swing", 1.0f, WrapMode::Loop, c.clipSpeed});
    anim.speed = c.speed;
    ASSERT_TRUE(anim.Play("Swing"));
    Step(16);
    EXPECT_FLOAT_EQ(anim.normalizedTime(), c.expected);
    EXPECT_TRUE(anim.isPlaying());
  }
}

TEST_F(SimpleAnimationTest, ClipThatPlaysOnceStopsAtItsEndAndLoopingOneGoesOn) {
  anim.AddClip("Open", 0.5f);
  anim.AddClip("Spin", 0.5f, WrapMode::Loop);
  Step();  // plays the first clip automatically
  EXPECT_TRUE(anim.IsPlaying("Open"));
  // 41 frames in all, past the 32 that the half second clip needs. The time rests at 1 after the
  // end, unlike after Stop, which puts it back to 0.
  Step(40);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 1.0f);

  anim.Play("Spin");
  // 48 frames are 0.75 s, or one and a half rounds of a 0.5 s clip.
  Step(48);
  EXPECT_TRUE(anim.IsPlaying("Spin"));
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 1.5f);
  anim.Stop();
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.0f);
}

TEST_F(SimpleAnimationTest, BadClipsAndUnknownNamesAreReported) {
  // With no clips added there is nothing to fall back on, so Play reports failure.
  EXPECT_FALSE(anim.Play());
  anim.AddClip("Broken", -1.0f);
  EXPECT_TRUE(world.log().Contains("clip 'Broken' has a length"));
  EXPECT_FALSE(anim.Play("Missing"));
  EXPECT_TRUE(world.log().Contains("no clip named 'Missing'"));
  // The clip with the bad length was reported but still added, so it can be played by name.
  ASSERT_TRUE(anim.Play("Broken"));
  Step();
  EXPECT_FALSE(anim.isPlaying());  // no length: over at once
}

}  // namespace
