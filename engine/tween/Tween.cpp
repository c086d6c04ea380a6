/*
 * Changes a tween's settings through its handle, doing nothing when the core is gone. Ease may
 * change mid-play, as each step reads it again; speed and relative mode feed the startup
 * calculation, so they are refused once started.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  if (TweenCore* c = Core()) c->ease = ease;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  TweenCore* c = Core();
  if (!c) return *this;
  if (c->started) {
    _manager->Warn("SetSpeedBased: the tween has already started; its duration stays as it was");
    return *this;
  }
  if (c->parent) {
    _manager->Warn("SetSpeedBased: the tween's sequence has already fixed its duration");
    return *this;
  }
  if (speedBased && !(c->durationSetting > 0.0))
    _manager->Error("SetSpeedBased: a speed must be above 0 units per second, got " +
                    std::to_string(c->durationSetting) + "; the tween ends at once");
  // Set even after the error above; Startup then gives a cycle length of 0. Otherwise 20 units at
  // speed 5 take 4 seconds.
  c->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  TweenCore* c = Core();
  if (!c) return *this;
  if (c->started)
    _manager->Warn("SetRelative: the tween has already started from its end value; it stays as it was");
  else
    c->plugin->SetRelative(relative);
  return *this;
}

}  // namespace engine
