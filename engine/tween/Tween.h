#pragma once
// A handle to one tween: a value driven from where it is to an end value over a
// duration. Make tweens with the functions of Tweens.h; a routine can
// `co_await tween` to wait until it completes or is killed.

#include "engine/tween/TweenEnd.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Tween : public BasicTweenHandle<Tween> {
 public:
  using BasicTweenHandle::BasicTweenHandle;

  Tween& SetEase(Ease ease);
  // The duration given at creation becomes a speed in value units per second:
  // the duration is then the distance travelled divided by it.
  Tween& SetSpeedBased(bool speedBased = true);
  // The end value becomes an offset from the value the tween starts from.
  Tween& SetRelative(bool relative = true);
};

extern template class BasicTweenHandle<Tween>;

// Waits until the tween completes or is killed; one already ended lets the routine go on at once.
inline TweenEnd operator co_await(Tween tween) { return TweenEnd{tween.manager(), tween.handle()}; }

}  // namespace engine
