#pragma once
// The window's sound: SDL's audio device playing the game's sounds (made when the
// device opens, content/audio/SoundPalette) through the engine's Mixer. It is the
// AudioService the window installs; headless commands never open it. SDL calls the
// mixer from its own thread, so every change from the game locks the device first.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/audio/Mixer.h"

namespace engine {
class World;
}

namespace app {

class SdlAudio final : public engine::AudioService {
 public:
  static constexpr int kSampleRate = 44100;

  // The default output device (SDL_AUDIODRIVER chooses the driver), or nothing and
  // the cause in `error`. Starts SDL's audio for as long as it lives.
  static std::unique_ptr<SdlAudio> Open(std::string& error);
  // Opens the device and gives it to the world's AudioSystem; without one the game
  // plays on silent, and the log says why.
  static void InstallIn(engine::World& world);

  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void PlayCue(const std::string& cue, float gain) override;
  void SetMusicGain(float gain) override;
  void SetPaused(bool paused) override;

  struct Started {};  // only Open makes one
  explicit SdlAudio(Started) : _mixer(kSampleRate) {}

 private:
  static void Fill(void* self, Uint8* stream, int bytes);

  engine::Mixer _mixer;
  SDL_AudioDeviceID _device = 0;
  bool _started = false;  // SDL's audio subsystem
};

}  // namespace app
