#pragma once
// Mixes the sounds of the cues and the music loop into one mono stream. It holds
// each cue's samples, the voices sounding now (at most kMaxVoices: a new one takes
// the place of the oldest) and the loop; the music's gain glides to its target so
// turning it on or off never clicks. The sum goes through a soft limiter and never
// leaves -1..1. Not thread-safe: the audio device locks around it.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Mixer {
 public:
  static constexpr size_t kMaxVoices = 12;
  static constexpr float kLimiterKnee = 0.7f;  // below this the sum passes untouched

  explicit Mixer(int sampleRate) : _sampleRate(sampleRate) {}

  int sampleRate() const { return _sampleRate; }
  void AddSound(const std::string& cue, std::vector<float> samples);
  void SetMusic(std::vector<float> loop);
  // A cue with no sound is skipped.
  void Start(const std::string& cue, float gain);
  void SetMusicGain(float gain) { _musicTarget = gain; }
  size_t voiceCount() const { return _voices.size(); }

  // Writes `frames` samples.
  void Mix(float* out, size_t frames);

 private:
  struct Voice {
    const std::vector<float>* samples = nullptr;
    size_t at = 0;
    float gain = 1.0f;
  };

  int _sampleRate;
  std::map<std::string, std::vector<float>> _sounds;
  std::vector<Voice> _voices;
  std::vector<float> _music;
  size_t _musicAt = 0;
  float _musicGain = 0.0f;
  float _musicTarget = 0.0f;
};

}  // namespace engine
