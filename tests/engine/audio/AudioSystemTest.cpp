// What the AudioSystem lets through to the service: the per-cue limit, the player's
// levels, pause and focus, and the distance from the listener.

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/World.h"

namespace {

using engine::AudioLevels;
using engine::AudioSystem;

// The world is declared first because the audio reference is taken from it. The record is shared:
// the fixture gives the service away in SetUp but can still read what reached it.
class AudioSystemTest : public ::testing::Test {
 protected:
  engine::World world{1};
  std::shared_ptr<engine::AudioRecord> record = std::make_shared<engine::AudioRecord>();
  AudioSystem& audio = world.system<AudioSystem>();

  void SetUp() override { audio.Install(std::make_unique<engine::RecordingAudio>(record)); }
  void Step(int frames = 1) {
    // A 64th of a second is exact in binary, so frame times add up without rounding error.
    for (int i = 0; i < frames; ++i) world.Frame(1.0f / 64.0f);
  }
};

TEST_F(AudioSystemTest, ABurstOfOneCueIsCutToTheLimitAndTheCueSoundsAgainOnceTheMomentHasPassed) {
  for (int i = 0; i < 10; ++i) audio.Play("coin");
  audio.Play("tap");
  EXPECT_EQ(record->cues(), (std::vector<std::string>{"coin", "coin", "coin", "tap"}));
  // Stops one frame short of the moment, and the two frames further down carry it past. A moment
  // of 0.25 s would be 16 frames, so the plays fall at frames 15 and 17.
  Step(static_cast<int>(AudioSystem::kMomentSeconds * 64.0) - 1);
  audio.Play("coin");
  EXPECT_EQ(record->plays.size(), 4u) << "still within the moment";
  Step(2);
  audio.Play("coin");
  EXPECT_EQ(record->plays.size(), 5u);
}

TEST_F(AudioSystemTest, SpacedPlaysOfACueAreAllHeard) {
  for (int i = 0; i < 20; ++i) {
    audio.Play("fruit-stack");
    Step(4);  // 1/16 s apart: fewer than the limit within any moment
  }
  EXPECT_EQ(record->plays.size(), 20u);
}

TEST_F(AudioSystemTest, SoundOffIsSilentMusicOffStopsTheLoopAndTheVolumeScalesBoth) {
  audio.SetMusicWanted(true);
  // The levels are sound, music and volume, in that order. A cue's own gain is multiplied by the
  // volume, 0.8 * 0.5 = 0.4, while the music takes the volume as it is.
  audio.SetLevels({true, true, 0.5f});
  audio.Play("tap", 0.8f);
  ASSERT_EQ(record->plays.size(), 1u);
  EXPECT_FLOAT_EQ(record->plays[0].gain, 0.4f);
  EXPECT_FLOAT_EQ(record->musicGain, 0.5f);

  audio.SetLevels({false, true, 0.5f});
  audio.Play("purchase");
  EXPECT_EQ(record->plays.size(), 1u);
  EXPECT_FLOAT_EQ(record->musicGain, 0.5f) << "the music has its own switch";

  audio.SetLevels({true, false, 0.5f});
  EXPECT_FLOAT_EQ(record->musicGain, 0.0f);
  audio.SetLevels({true, true, 0.0f});
  audio.Play("purchase");
  EXPECT_EQ(record->plays.size(), 1u) << "nothing at no volume";
  EXPECT_FLOAT_EQ(record->musicGain, 0.0f);

  // A volume above the range is cut to 1 rather than refused.
  audio.SetLevels({true, true, 7.0f});
  EXPECT_FLOAT_EQ(audio.levels().volume, 1.0f);
  audio.SetMusicWanted(false);
  EXPECT_FLOAT_EQ(record->musicGain, 0.0f) << "no level, no music";
}

TEST_F(AudioSystemTest, APausedOrUnfocusedApplicationHearsNothingUntilItIsBack) {
  audio.SetMusicWanted(true);
  // Pause and focus are tracked separately, and both must be right before sound returns. Cues
  // played meanwhile are dropped, not queued: of the three plays only the last is recorded.
  world.SendApplicationPause(true);
  EXPECT_TRUE(record->paused);
  audio.Play("coin");
  world.SendApplicationFocus(false);
  world.SendApplicationPause(false);
  EXPECT_TRUE(record->paused) << "still out of focus";
  audio.Play("coin");
  world.SendApplicationFocus(true);
  EXPECT_FALSE(record->paused);
  audio.Play("coin");
  EXPECT_EQ(record->plays.size(), 1u);
}

TEST_F(AudioSystemTest, ACueAtAPointIsQuieterFarFromTheListener) {
  audio.SetLevels({true, true, 1.0f});
  audio.SetListener({0.0f, 0.0f, 0.0f});
  // A 3-4-5 triangle, so the point is 5 units away and still gets full gain.
  EXPECT_FLOAT_EQ(audio.GainAt({3.0f, 0.0f, 4.0f}), 1.0f);
  const float halfway = audio.GainAt({0.0f, 0.0f, (AudioSystem::kNearDistance + AudioSystem::kFarDistance) / 2.0f});
  EXPECT_LT(halfway, 1.0f);
  EXPECT_GT(halfway, AudioSystem::kFarGain);
  EXPECT_FLOAT_EQ(audio.GainAt({500.0f, 0.0f, 0.0f}), AudioSystem::kFarGain) << "far off, still heard a little";
  // The levels are all full here, so the recorded gain is the distance factor alone.
  audio.PlayAt("cup-served", {0.0f, 0.0f, 200.0f});
  ASSERT_EQ(record->plays.size(), 1u);
  EXPECT_FLOAT_EQ(record->plays[0].gain, AudioSystem::kFarGain);
}

}  // namespace
