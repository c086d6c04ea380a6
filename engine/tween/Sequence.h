#pragma once
// A handle to a sequence: tweens, intervals and callbacks laid out on one timeline
// and played as one tween (with its own delay, loops and callbacks). Tweens added
// to it are driven by it alone. Build it before it first plays.

#include <functional>

#include "engine/tween/TweenEnd.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Sequence : public BasicTweenHandle<Sequence> {
 public:
  using BasicTweenHandle::BasicTweenHandle;

  // After everything added so far.
  Sequence& Append(const Tween& tween);
  Sequence& Append(const Sequence& sequence);
  // At the same time as the last tween, interval or callback added.
  Sequence& Join(const Tween& tween);
  Sequence& Join(const Sequence& sequence);
  // At a time from the sequence's start, whatever else is there.
  Sequence& Insert(float time, const Tween& tween);
  Sequence& Insert(float time, const Sequence& sequence);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);

 private:
  friend class TweenManager;
  enum class Placement { Append, Join, Insert };
  Sequence& Place(const TweenManager* owner, uint64_t child, Placement how, float time);
};

extern template class BasicTweenHandle<Sequence>;

inline TweenEnd operator co_await(Sequence sequence) { return TweenEnd{sequence.manager(), sequence.handle()}; }

}  // namespace engine
