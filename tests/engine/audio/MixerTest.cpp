// The mixer: voices summed under a limiter that never leaves full scale, the voice
// cap, and the music gliding in and out without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"

namespace {

// A low rate keeps the counts small: one millisecond is 8 samples.
constexpr int kRate = 8000;

// Each call moves the mixer on by that many frames, so two calls in a row give one continuous
// signal.
std::vector<float> Mix(engine::Mixer& mixer, size_t frames) {
  std::vector<float> out(frames, 0.0f);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(Mixer, ManyLoudVoicesAtOnceStayWithinFullScale) {
  engine::Mixer mixer(kRate);
  mixer.AddSound("loud", std::vector<float>(kRate, 0.9f));
  // Voices at 0.9 each add up to far more than 1, so the limiter has to hold the sum down, yet
  // still close to full scale.
  for (int i = 0; i < 20; ++i) mixer.Start("loud", 1.0f);
  EXPECT_EQ(mixer.voiceCount(), engine::Mixer::kMaxVoices) << "the oldest give way";
  const std::vector<float> out = Mix(mixer, 100);
  EXPECT_LE(engine::Synth::Peak(out), 1.0f);
  EXPECT_GT(out[50], 0.99f);
}

TEST(Mixer, AQuietVoicePassesUntouchedAndEndsWhenItsSoundDoes) {
  engine::Mixer mixer(kRate);
  mixer.AddSound("tick", {0.1f, 0.2f, 0.3f});
  mixer.Start("tick", 0.5f);
  // A name that was never added starts no voice and leaves the output as it was.
  mixer.Start("unknown", 1.0f);
  // Five frames for a three-sample sound, so the last two show the silence after it. The first
  // sample is 0.1 * 0.5 = 0.05.
  const std::vector<float> out = Mix(mixer, 5);
  EXPECT_FLOAT_EQ(out[0], 0.05f);
  EXPECT_FLOAT_EQ(out[2], 0.15f);
  EXPECT_FLOAT_EQ(out[3], 0.0f);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(Mixer, MusicGlidesInAndOutWithoutAStep) {
  engine::Mixer mixer(kRate);
  mixer.SetMusic(std::vector<float>(kRate / 2, 0.5f));  // a loop held at half scale: any jump shows
  mixer.SetMusicGain(1.0f);
  const std::vector<float> in = Mix(mixer, kRate / 4);
  mixer.SetMusicGain(0.0f);
  const std::vector<float> out = Mix(mixer, kRate / 4);
  float largestStep = 0.0f;
  // Starts at silence and carries over from one part to the next, so the very first sample and the
  // join are checked too. Steps under 0.01 mean that a glide to 0.5 takes more than 50 samples.
  float last = 0.0f;
  for (const std::vector<float>* part : {&in, &out})
    for (float s : *part) {
      largestStep = std::max(largestStep, std::abs(s - last));
      last = s;
    }
  EXPECT_FLOAT_EQ(in.back(), 0.5f) << "in full after the glide";
  EXPECT_FLOAT_EQ(out.back(), 0.0f) << "and gone after it";
  EXPECT_LT(largestStep, 0.01f);
}

TEST(Synth, ToneRisesSoftlyAndFadesToNothingAtItsEnd) {
  const engine::Tone tone{0.0, 0.1, 440.0f, 0.0f, 0.5f, 0.01, 5.0f, engine::Wave::Triangle};
  const std::vector<float> s = engine::Synth::Render({tone}, kRate);
  ASSERT_EQ(s.size(), static_cast<size_t>(0.1 * kRate));
  EXPECT_LT(std::abs(s[0]), 1e-6f);
  EXPECT_LT(std::abs(s.back()), 0.02f);
  EXPECT_LE(engine::Synth::Peak(s), 0.5f);
  const std::vector<float> first(s.begin(), s.begin() + kRate / 1000 * 2);
  EXPECT_LT(engine::Synth::Peak(first), 0.25f) << "no full-scale start within the first 2 ms";
  EXPECT_EQ(engine::Synth::Render({tone}, kRate), s) << "the same tones, the same samples";
}

TEST(Synth, ALoopLaysItsTailOverItsStart) {
  // Starts at 0.9 s and lasts 0.2 s, so 0.1 s runs past the 1 s loop. The first 0.05 s checked
  // below lies within that tail.
  const engine::Tone late{0.9, 0.2, 100.0f, 0.0f, 0.5f, 0.01, 0.0f, engine::Wave::Sine};
  const std::vector<float> loop = engine::Synth::RenderLoop({late}, 1.0, kRate);
  ASSERT_EQ(loop.size(), static_cast<size_t>(kRate));
  const std::vector<float> head(loop.begin(), loop.begin() + kRate / 20);
  EXPECT_GT(engine::Synth::Peak(head), 0.3f) << "the note that runs past the end sounds at the start";
}

}  // namespace
