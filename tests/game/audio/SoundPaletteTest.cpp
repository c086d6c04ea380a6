// The game's own sounds as the window makes them: one for every cue, each short,
// rising softly and ending in silence, none near full scale; the music loop joins
// without a seam; and everything at once through the mixer never clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/audio/SoundPalette.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include "game/audio/GameCues.h"

namespace {

constexpr int kRate = 44100;

TEST(SoundPalette, EveryCueHasAShortSoftSoundWellUnderFullScale) {
  const std::vector<content::CueSound> sounds = content::MakeCueSounds(kRate);
  std::set<std::string> made;
  for (const content::CueSound& sound : sounds) {
    SCOPED_TRACE(sound.cue);
    made.insert(sound.cue);
    const std::vector<float>& s = sound.samples;
    // An empty sound stops the test here, because front() and back() below may not be called on an
    // empty vector.
    ASSERT_FALSE(s.empty());
    const float peak = engine::Synth::Peak(s);
    EXPECT_GT(peak, 0.05f) << "audible";
    EXPECT_LE(peak, 0.5f) << "room for several at once";
    EXPECT_LE(s.size(), static_cast<size_t>(2 * kRate)) << "short";
    // The limit scales with the sound's own peak: at a peak of 0.5 the first sample must stay
    // under about 0.005. The added 1e-6 leaves room for rounding.
    EXPECT_LT(std::abs(s.front()), 0.01f * peak + 1e-6f) << "no click at the start";
    // 44100 / 1000 is 44 in whole numbers, so the attack is judged on the first 44 samples.
    const std::vector<float> firstMillisecond(s.begin(), s.begin() + kRate / 1000);
    EXPECT_LT(engine::Synth::Peak(firstMillisecond), 0.5f * peak) << "a soft attack";
    EXPECT_LT(std::abs(s.back()), 0.01f) << "it fades out to nothing";
  }
  // Comparing whole sets catches a cue with no sound as well as a sound whose cue the game does
  // not list.
  EXPECT_EQ(made, std::set<std::string>(game::cues::kAll.begin(), game::cues::kAll.end()));
}

TEST(SoundPalette, TheMusicLoopIsQuietAndJoinsWithoutASeam) {
  const std::vector<float> loop = content::MakeMusicLoop(kRate);
  ASSERT_GT(loop.size(), static_cast<size_t>(4 * kRate));
  const float peak = engine::Synth::Peak(loop);
  EXPECT_GT(peak, 0.05f);
  EXPECT_LE(peak, 0.25f) << "under the effects";
  float largestStep = 0.0f;
  for (size_t i = 0; i < loop.size(); ++i)
    largestStep = std::max(largestStep, std::abs(loop[(i + 1) % loop.size()] - loop[i]));
  EXPECT_LT(std::abs(loop.front() - loop.back()), largestStep + 1e-6f) << "the join is no larger a step than any other";
}

TEST(SoundPalette, EveryCueAtOnceOverTheMusicStaysWithinFullScale) {
  engine::Mixer mixer(kRate);
  // The samples are moved, not copied; the vector being walked is a temporary that lives until the
  // loop ends.
  for (content::CueSound& sound : content::MakeCueSounds(kRate)) mixer.AddSound(sound.cue, std::move(sound.samples));
  mixer.SetMusic(content::MakeMusicLoop(kRate));
  mixer.SetMusicGain(1.0f);
  // All cues start before the single Mix call, at gain 1 like the music, so that their openings
  // overlap in the one buffer that is measured.
  for (const char* cue : game::cues::kAll) mixer.Start(cue, 1.0f);
  std::vector<float> out(static_cast<size_t>(kRate), 0.0f);
  mixer.Mix(out.data(), out.size());
  EXPECT_LE(engine::Synth::Peak(out), 1.0f);
}

}  // namespace
