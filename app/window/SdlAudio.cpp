#include "app/window/SdlAudio.h"

#include "content/audio/SoundPalette.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace app {

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& error) {
  auto audio = std::make_unique<SdlAudio>(Started{});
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
