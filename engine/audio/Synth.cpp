/*
 * Renders tones into sample buffers. Each tone runs an oscillator or noise source through a
 * low-pass and an envelope and is added to a shared buffer that grows as needed. RenderLoop folds
 * such a buffer onto a fixed length, while Peak and Normalize work on finished samples.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kEndFadeSeconds = 0.006;

float Envelope(const Tone& tone, double t) {
  if (t < 0.0 || t >= tone.seconds) return 0.0f;
  double level = 1.0;
  if (t < tone.attack) {
    level = 0.5 - 0.5 * std::cos(std::numbers::pi * t / tone.attack);  // a raised cosine: no corner at the start
  } else {
    // The fall is measured from the end of the rise, where both branches equal 1, so the level
    // does not jump there.
    level = std::exp(-static_cast<double>(tone.decay) * (t - tone.attack));
  }
  const double left = tone.seconds - t;
  if (left < kEndFadeSeconds) level *= left / kEndFadeSeconds;
  return static_cast<float>(level) * tone.gain;
}

// A small deterministic noise source (xorshift), -1 to 1.
struct Noise {
  // Must not be zero: xorshift would then give zero forever, which is why AddTone replaces a zero
  // seed with 1.
  uint32_t state;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

void AddTone(const Tone& tone, int sampleRate, std::vector<float>& out) {
  const auto first = static_cast<size_t>(std::max(0.0, tone.start) * sampleRate);
  const auto count = static_cast<size_t>(std::max(0.0, tone.seconds) * sampleRate);
  // Only ever grows, so a short tone does not cut off a longer one added earlier.
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  const float end = tone.endFrequency > 0.0f ? tone.endFrequency : tone.frequency;
  Noise noise{tone.seed == 0 ? 1u : tone.seed};
  double phase = 0.0;  // in turns
  float smoothed = 0.0f;
  const float keep = std::clamp(tone.smoothing, 0.0f, 0.99f);
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    const double f = tone.frequency + (end - tone.frequency) * (t / std::max(tone.seconds, 1e-9));
    float value = 0.0f;
    switch (tone.wave) {
      case Wave::Sine:
        value = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        break;
      case Wave::Triangle:
        // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives 1.
        value = static_cast<float>(4.0 * std::abs(phase - std::floor(phase + 0.5)) - 1.0);
        break;
      case Wave::Noise:
        value = noise.Next();
        break;
    }
    // Phase is accumulated from the current frequency, so a glide bends the pitch without a jump
    // in the wave. Dropping the whole turns keeps it within one turn.
    phase += f / sampleRate;
    phase -= std::floor(phase);
    // With keep at 0 the value passes unchanged; the 0.99 cap above leaves room for some new
    // input, since at 1 the output would stay silent.
    smoothed = keep * smoothed + (1.0f - keep) * value;
    out[first + i] += smoothed * Envelope(tone, t);
  }
}

}  // namespace

std::vector<float> Synth::Render(const std::vector<Tone>& tones, int sampleRate) {
  std::vector<float> out;
  for (const Tone& tone : tones) AddTone(tone, sampleRate, out);
  return out;
}

std::vector<float> Synth::RenderLoop(const std::vector<Tone>& tones, double loopSeconds, int sampleRate) {
  std::vector<float> all = Render(tones, sampleRate);
  const auto length = static_cast<size_t>(loopSeconds * sampleRate);
  std::vector<float> loop(length, 0.0f);
  if (length == 0) return loop;
  // With a length of 100, sample 130 is added onto sample 30.
  for (size_t i = 0; i < all.size(); ++i) loop[i % length] += all[i];
  return loop;
}

float Synth::Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

void Synth::Normalize(std::vector<float>& samples, float peak) {
  const float now = Peak(samples);
  if (!(now > 0.0f)) return;
  const float scale = peak / now;
  for (float& s : samples) s *= scale;
}

}  // namespace engine
