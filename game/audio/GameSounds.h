#pragma once
// Chooses the sounds of a level from what happens in it: the game's events and the
// taps on buttons. It only listens; nothing in play hears back. While it lives the
// music loop is wanted. A cup handed over sounds from where it was handed, quieter
// when the player is far from it (out on the island while a worker serves).

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/core/GameEvent.h"

namespace game {

class GameSounds : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Play(const char* cue, float gain = 1.0f);
  void PlayAt(const char* cue, engine::Vector3 at);

  EventSubscriptions _events;            // while enabled
  double _lastZonePaymentTick = -1.0e9;  // real seconds
};

}  // namespace game
