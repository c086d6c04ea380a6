#include "app/window/SdlAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include "content/audio/SoundPalette.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace app {

namespace {

// Standard error muted while it lives. SDL tries its audio drivers in turn, and on a
// machine with no sound card ALSA writes a page of its own errors to the terminal
// before SDL moves on; what went wrong reaches the log through SDL_GetError instead.
class QuietStderr {
 public:
  QuietStderr() : _saved(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (_saved < 0) return;
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int _saved;
};

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& error) {
  auto audio = std::make_unique<SdlAudio>(Started{});
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("cannot start SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  audio->_started = true;
  for (content::CueSound& sound : content::MakeCueSounds(kSampleRate))
    audio->_mixer.AddSound(sound.cue, std::move(sound.samples));
  audio->_mixer.SetMusic(content::MakeMusicLoop(kSampleRate));

  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;  // about 23 ms: a cue starts within a frame or two
  want.callback = &SdlAudio::Fill;
  want.userdata = audio.get();
  SDL_AudioSpec have{};
  audio->_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to what the device takes
  if (audio->_device == 0) {
    error = std::string("cannot open the audio device: ") + SDL_GetError();
    return nullptr;
  }
  SDL_PauseAudioDevice(audio->_device, 0);
  return audio;
}

void SdlAudio::InstallIn(engine::World& world) {
  std::string error;
  std::unique_ptr<SdlAudio> audio = Open(error);
  if (!audio) {
    world.log().Log("No sound: " + error);
    return;
  }
  world.log().Log(std::string("Sound through SDL's ") + SDL_GetCurrentAudioDriver() + " audio driver");
  world.system<engine::AudioSystem>().Install(std::move(audio));
}

SdlAudio::~SdlAudio() {
  if (_device != 0) SDL_CloseAudioDevice(_device);
  if (_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  audio->_mixer.Mix(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
}

void SdlAudio::PlayCue(const std::string& cue, float gain) {
  SDL_LockAudioDevice(_device);
  _mixer.Start(cue, gain);
  SDL_UnlockAudioDevice(_device);
}

void SdlAudio::SetMusicGain(float gain) {
  SDL_LockAudioDevice(_device);
  _mixer.SetMusicGain(gain);
  SDL_UnlockAudioDevice(_device);
}

void SdlAudio::SetPaused(bool paused) { SDL_PauseAudioDevice(_device, paused ? 1 : 0); }

}  // namespace app
