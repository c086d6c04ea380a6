#pragma once
// Where the chosen sounds go: a mixer over an audio device in the window, nothing
// headless, a list in tests. AudioSystem decides what reaches it (the per-cue limit,
// sound and music switched off, the volume, pause); a service only plays.

#include <string>

namespace engine {

class AudioService {
 public:
  virtual ~AudioService() = default;
  // Starts one sound of the cue at a gain of 0 to 1 (the volume already applied).
  virtual void PlayCue(const std::string& cue, float gain) = 0;
  // The music loop plays at this gain; 0 fades it out.
  virtual void SetMusicGain(float gain) = 0;
  // While paused nothing is heard; sounds resume where they were.
  virtual void SetPaused(bool paused) = 0;
};

// The default: nothing is heard and nothing is opened.
class SilentAudio final : public AudioService {
 public:
  void PlayCue(const std::string&, float) override {}
  void SetMusicGain(float) override {}
  void SetPaused(bool) override {}
};

}  // namespace engine
