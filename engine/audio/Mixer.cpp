/*
 * Adds the music loop and the sounding voices sample by sample and limits each sum. Voices point
 * into the stored sounds instead of copying them, and those that have run out are removed once the
 * block is written.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Above the knee, tanh bends the excess towards 1 and the sign is put back: a sum of 1.0 comes out
// near 0.93.
float Limit(float x) {
  const float magnitude = std::abs(x);
  if (magnitude <= Mixer::kLimiterKnee) return x;
  const float room = 1.0f - Mixer::kLimiterKnee;
  const float limited = Mixer::kLimiterKnee + room * std::tanh((magnitude - Mixer::kLimiterKnee) / room);
  return std::copysign(limited, x);
}

}  // namespace

void Mixer::AddSound(const std::string& cue, std::vector<float> samples) {
  _voices.clear();  // a voice may point at the sound replaced
  _sounds[cue] = std::move(samples);
}

void Mixer::SetMusic(std::vector<float> loop) {
  _music = std::move(loop);
  // The old position could lie past the end of a shorter loop.
  _musicAt = 0;
}

void Mixer::Start(const std::string& cue, float gain) {
  const auto it = _sounds.find(cue);
  if (it == _sounds.end() || it->second.empty() || !(gain > 0.0f)) return;
  // New voices are appended, so the front one is the oldest.
  if (_voices.size() >= kMaxVoices) _voices.erase(_voices.begin());
  _voices.push_back({&it->second, 0, std::min(gain, 1.0f)});
}

void Mixer::Mix(float* out, size_t frames) {
  // The music glides to its gain over about 50 ms.
  const float glide = 1.0f / (0.05f * static_cast<float>(_sampleRate));
  for (size_t i = 0; i < frames; ++i) {
    float sum = 0.0f;
    if (_musicGain != _musicTarget) {
      const float step = std::clamp(_musicTarget - _musicGain, -glide, glide);
      _musicGain += step;
    }
    if (!_music.empty() && _musicGain > 0.0f) sum += _music[_musicAt] * _musicGain;
    // The position moves on even at zero gain, so music turned back on continues further along the
    // loop.
    if (!_music.empty()) _musicAt = (_musicAt + 1) % _music.size();
    for (Voice& v : _voices) {
      if (v.at < v.samples->size()) sum += (*v.samples)[v.at++] * v.gain;
    }
    out[i] = Limit(sum);
  }
  std::erase_if(_voices, [](const Voice& v) { return v.at >= v.samples->size(); });
}

}  // namespace engine
