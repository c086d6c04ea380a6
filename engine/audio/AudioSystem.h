#pragma once
// The sound of one World, through world.system<AudioSystem>(). The game asks for
// cues by name; this decides which are heard and hands them to the installed
// AudioService (silent until one is installed, as headless):
// - a cue plays at most kPlaysPerMoment times within kMomentSeconds of real time, so
//   a burst of coins is a few clinks, not noise;
// - sound effects and music follow the player's levels (on, off, the volume);
// - while the application is paused or has lost focus nothing new is heard and the
//   service is paused;
// - a cue played at a point is quieter far from the listener.
// What is heard decides nothing in play.

#include <memory>
#include <string>

#include "engine/audio/AudioLevels.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/CueLimiter.h"
#include "engine/core/Vector3.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class AudioSystem final : public WorldSystem {
 public:
  static constexpr int kPlaysPerMoment = 3;
  static constexpr double kMomentSeconds = 0.15;
  // A cue at a point sounds in full within kNearDistance of the listener and falls to
  // kFarGain at kFarDistance and beyond.
  static constexpr float kNearDistance = 10.0f;
  static constexpr float kFarDistance = 45.0f;
  static constexpr float kFarGain = 0.2f;

  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  // Installing nothing puts the silent default back. The new service hears the
  // current music gain and pause.
  void Install(std::unique_ptr<AudioService> service);

  void Play(const std::string& cue, float gain = 1.0f);
  void PlayAt(const std::string& cue, Vector3 at);
  void SetListener(Vector3 at) { _listener = at; }
  // The gain of a cue at `at` from the listener, before the volume.
  float GainAt(Vector3 at) const;

  const AudioLevels& levels() const { return _levels; }
  void SetLevels(const AudioLevels& levels);
  // Whether the game has music to play now (a level is on).
  void SetMusicWanted(bool wanted);
  void SetApplicationPaused(bool paused);
  void SetFocused(bool focused);
  void OnApplicationPause(bool paused) override { SetApplicationPaused(paused); }
  void OnApplicationFocus(bool focused) override { SetFocused(focused); }
  bool paused() const { return _applicationPaused || !_focused; }

 private:
  void Refresh();

  std::unique_ptr<AudioService> _service;
  CueLimiter _limiter{kPlaysPerMoment, kMomentSeconds};
  AudioLevels _levels;
  Vector3 _listener;
  bool _musicWanted = false;
  bool _applicationPaused = false;
  bool _focused = true;
};

}  // namespace engine
