#pragma once
// Owns and advances every tween and sequence of a World. Tweens advance after the
// update-phase routines by the frame's game time; ending one (kill or complete)
// is deferred to the end of the pass, so callbacks may kill or start tweens freely.
// A tween with a target object dies silently once that object is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

class SceneObject;
template <class Self>
class BasicTweenHandle;

class TweenManager : public WorldSystem {
 public:
  explicit TweenManager(World& world);
  ~TweenManager() override;

  int order() const override { return SystemOrder::Tweens; }
  void OnAfterRoutines() override;
  void OnObjectDestroyed(SceneObject& object) override;
  // Tweens only know their target object, and may point into any of its
  // components: losing one of them ends every tween on that object.
  void OnComponentDestroyed(Component& component) override;

  // A tween that drives plugin for duration seconds (the default ease and no
  // loops); with a target it dies when the target object does.
  Tween Create(std::unique_ptr<TweenPlugin> plugin, float duration, SceneObject* target = nullptr);
  Sequence CreateSequence();

  // Advances every playing tween by dt seconds; OnAfterRoutines calls it with
  // the frame's delta time. Tweens made during the pass wait for the next one.
  void Advance(float dt);

  // Kills (or completes) every tween and sequence outside a sequence whose id
  // or target matches; returns how many.
  int32_t KillById(std::string_view id, bool complete = false);
  int32_t KillByTarget(const SceneObject& target, bool complete = false);
  int32_t KillAll(bool complete = false);
  // A playing or paused tween or sequence with this id, outside a sequence.
  bool IsTweening(std::string_view id) const;

  // Room for this many live tweens and sequences, reserved now. Going past it
  // logs one warning and grows: a tween is never dropped.
  void SetCapacity(int32_t tweens, int32_t sequences);
  int32_t tweenCapacity() const { return _tweenCapacity; }
  int32_t sequenceCapacity() const { return _sequenceCapacity; }
  // Live tweens and sequences, those inside sequences included.
  int32_t activeCount() const { return _liveTweens + _liveSequences; }
  int32_t tweenCount() const { return _liveTweens; }
  int32_t sequenceCount() const { return _liveSequences; }

 private:
  template <class Self>
  friend class BasicTweenHandle;
  friend class Tween;
  friend class Sequence;
  friend struct TweenEnd;

  TweenCore* Find(uint64_t handle) const;
  TweenCore& Acquire(TweenCore::Kind kind);
  void CheckCapacity();
  bool TargetsAlive(const TweenCore& core) const;
  // Ends core and everything it holds, without callbacks; storage stays until the pass ends.
  void KillTree(TweenCore& core);
  // Ends core after its last frame and fires its OnComplete.
  void Finish(TweenCore& core);
  void AdvanceRoot(TweenCore& core, double dt);
  void Compact();

  // What the handles call.
  void Kill(TweenCore& core, bool complete);
  void Complete(TweenCore& core);
  void SetTarget(TweenCore& core, const SceneObject* target);
  float Duration(TweenCore& core, bool includeLoops);
  bool Nest(TweenCore& sequence, uint64_t childHandle, Sequence::Placement how, double time);
  void AddCallback(TweenCore& sequence, std::function<void()> callback, double time, bool append);
  void AddInterval(TweenCore& sequence, double seconds);
  void Warn(const std::string& text);
  void Error(const std::string& text);

  std::vector<std::unique_ptr<TweenCore>> _cores;  // creation order; killed ones until Compact
  std::vector<std::unique_ptr<TweenCore>> _spare;  // reset, ready for reuse
  std::unordered_map<uint64_t, TweenCore*> _byHandle;
  std::unordered_map<uint64_t, int32_t> _targetRefs;  // instance id -> live tweens targeting it
  uint64_t _nextHandle = 1;
  int32_t _tweenCapacity = 200;
  int32_t _sequenceCapacity = 50;
  bool _warnedTweens = false;
  bool _warnedSequences = false;
  int32_t _liveTweens = 0;
  int32_t _liveSequences = 0;
  int32_t _passDepth = 0;
  bool _needsCompact = false;
};

}  // namespace engine
