#pragma once
// An audio service that keeps what it is asked to play, for tests. The record is
// shared, so a test keeps reading it after the AudioSystem took the service.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioService.h"

namespace engine {

struct AudioRecord {
  struct Play {
    std::string cue;
    float gain = 0.0f;
  };
  std::vector<Play> plays;
  float musicGain = 0.0f;
  bool paused = false;

  std::vector<std::string> cues() const {
    std::vector<std::string> names;
    for (const Play& p : plays) names.push_back(p.cue);
    return names;
  }
};

class RecordingAudio final : public AudioService {
 public:
  explicit RecordingAudio(std::shared_ptr<AudioRecord> record) : _record(std::move(record)) {}
  void PlayCue(const std::string& cue, float gain) override { _record->plays.push_back({cue, gain}); }
  void SetMusicGain(float gain) override { _record->musicGain = gain; }
  void SetPaused(bool paused) override { _record->paused = paused; }

 private:
  std::shared_ptr<AudioRecord> _record;
};

}  // namespace engine
