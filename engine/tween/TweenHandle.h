#pragma once
// What tween and sequence handles share: fluent settings and control. A handle is
// weak (an id and the manager): once its tween has ended every call is safe and
// does nothing, and IsActive() turns false.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/LoopType.h"

namespace engine {

class SceneObject;
class TweenCore;
class TweenManager;

template <class Self>
class BasicTweenHandle {
 public:
  BasicTweenHandle() = default;
  BasicTweenHandle(TweenManager* manager, uint64_t handle) : _manager(manager), _handle(handle) {}

  // Seconds to wait before the first cycle; a later loop does not wait again.
  Self& SetDelay(float seconds);
  // count cycles in all (-1: forever), each restarting or going back and forth.
  Self& SetLoops(int32_t count, LoopType type = LoopType::Restart);
  Self& SetId(std::string id);
  Self& SetId(uint64_t id);  // as its decimal text, so objects can tag tweens with their instance id
  // Ties the tween to an object: it dies silently with it, and KillByTarget finds it.
  Self& SetTarget(SceneObject& target);
  // Called after every step that changes the value.
  Self& OnUpdate(std::function<void()> callback);
  Self& OnComplete(std::function<void()> callback);

  // Ends the tween where it stands, without callbacks (or completes it first when
  // asked). Inside a sequence it ends only that tween, never completing it.
  void Kill(bool complete = false);
  // Jumps to the end value of the last loop (an endless one: of the current forward
  // cycle), fires OnComplete and ends the tween.
  void Complete();
  // Tweens inside a sequence pause and play with it.
  void Pause();
  void Play();

  bool IsActive() const;
  bool IsPlaying() const;  // active and not paused
  // Seconds played since the delay, every loop counted.
  float Elapsed() const;
  // One cycle's seconds (all loops' when asked: infinite for endless loops). A
  // speed-based tween that has not started yet measures from the value as it is now.
  float Duration(bool includeLoops = false) const;

  uint64_t handle() const { return _handle; }
  TweenManager* manager() const { return _manager; }
  bool operator==(const BasicTweenHandle&) const = default;

 protected:
  TweenCore* Core() const;
  Self& self() { return static_cast<Self&>(*this); }

  TweenManager* _manager = nullptr;
  uint64_t _handle = 0;
};

}  // namespace engine
