/*
 * Filters the game's cue requests by level, pause state, gain and rate, and passes the survivors
 * to the installed service. Setters for levels, music, pause and focus store their value and then
 * call Refresh, which sends the combined pause state and music gain onward.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : WorldSystem(world), _service(std::make_unique<SilentAudio>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Install(std::unique_ptr<AudioService> service) {
  _service = service ? std::move(service) : std::make_unique<SilentAudio>();
  Refresh();
}

void AudioSystem::Play(const std::string& cue, float gain) {
  // Written as a negated comparison so that a NaN gain is refused as well.
  if (!_levels.soundOn || paused() || !(gain > 0.0f)) return;
  const float heard = std::clamp(gain, 0.0f, 1.0f) * std::clamp(_levels.volume, 0.0f, 1.0f);
  if (!(heard > 0.0f)) return;
  // Asked last, because Allow counts the play: a muted or silent cue must not use up the
  // allowance.
  if (!_limiter.Allow(cue, world().time().realtimeAsDouble())) return;
  _service->PlayCue(cue, heard);
}

void AudioSystem::PlayAt(const std::string& cue, Vector3 at) { Play(cue, GainAt(at)); }

float AudioSystem::GainAt(Vector3 at) const {
  const float distance = Vector3::Distance(at, _listener);
  if (!std::isfinite(distance)) return kFarGain;
  // At distance 27.5, t is 17.5 / 35 = 0.5 and the gain comes to 0.6.
  const float t = std::clamp((distance - kNearDistance) / (kFarDistance - kNearDistance), 0.0f, 1.0f);
  return 1.0f + t * (kFarGain - 1.0f);
}

void AudioSystem::SetLevels(const AudioLevels& levels) {
  _levels = levels;
  // Clamping would let NaN through, so a non-finite volume becomes the default.
  _levels.volume = std::isfinite(levels.volume) ? std::clamp(levels.volume, 0.0f, 1.0f) : AudioLevels{}.volume;
  Refresh();
}

void AudioSystem::SetMusicWanted(bool wanted) {
  _musicWanted = wanted;
  Refresh();
}

void AudioSystem::SetApplicationPaused(bool paused) {
  _applicationPaused = paused;
  Refresh();
}

void AudioSystem::SetFocused(bool focused) {
  _focused = focused;
  Refresh();
}

void AudioSystem::Refresh() {
  _service->SetPaused(paused());
  _service->SetMusicGain(_musicWanted && _levels.musicOn ? _levels.volume : 0.0f);
}

}  // namespace engine
