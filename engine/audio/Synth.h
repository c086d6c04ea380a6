#pragma once
// Sounds made from numbers: each sound is a sum of tones, each a wave under a soft
// envelope (a smooth rise, then an exponential fall, and a short fade at its end so
// nothing clicks). Pure sample math: the same tones give the same samples anywhere.

#include <cstdint>
#include <vector>

namespace engine {

enum class Wave { Sine, Triangle, Noise };

struct Tone {
  double start = 0.0;    // seconds into the sound
  double seconds = 0.1;  // how long it sounds
  float frequency = 440.0f;
  float endFrequency = 0.0f;  // glides linearly to this (0: stays)
  float gain = 0.25f;         // peak of the envelope
  double attack = 0.005;      // seconds of the smooth rise
  float decay = 8.0f;         // how fast it falls after the rise, per second
  Wave wave = Wave::Sine;
  float smoothing = 0.0f;  // 0 to 1: how much a one-pole low-pass softens it (noise mostly)
  uint32_t seed = 1;       // of the noise
};

namespace Synth {

// Mono samples at `sampleRate`, as long as the last tone lasts; every tone added in.
std::vector<float> Render(const std::vector<Tone>& tones, int sampleRate);
// The same, `loopSeconds` long, with whatever sounds past the end laid over the start
// so the loop joins without a seam.
std::vector<float> RenderLoop(const std::vector<Tone>& tones, double loopSeconds, int sampleRate);
// The largest magnitude of the samples.
float Peak(const std::vector<float>& samples);
// Scales the samples so their peak is `peak` (a silent sound stays silent).
void Normalize(std::vector<float>& samples, float peak);

}  // namespace Synth

}  // namespace engine
