#pragma once
// One tween or sequence as the manager drives it: its settings, its play position
// across the delay and the loops, and how a position turns into values (through
// the plugin of a tween, or by playing the children and callbacks of a sequence).
// Gameplay code holds handles; only the tween module touches this.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routines/RoutineWaker.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/ValuePlugin.h"

namespace engine {

class TweenManager;

class alignas(64) TweenCore {
 public:
  enum class Kind : uint8_t { Tween, Sequence };
  using Callback = std::shared_ptr<const std::function<void()>>;

  // A child tween (or sequence) or a callback placed at a time of a sequence.
  struct Element {
    double start = 0.0;
    TweenCore* child = nullptr;
    std::function<void()> callback;
  };

  // Back to a blank state, so the manager can reuse the object.
  void Reset();

  // What a frame's step of most tweens reads comes first, in the object's first
  // cache line (StepOneCycle).
  // --- State -----------------------------------------------------------------
  Kind kind = Kind::Tween;
  LoopType loopType = LoopType::Restart;
  bool started = false;  // start values read (a sequence: its layout fixed)
  bool killed = false;   // ended; waits for the manager's clean-up
  bool paused = false;
  bool atEnd = false;          // the play position is the end of the last loop
  bool oneCycleTween = false;  // from Startup: a tween (not a sequence) whose cycle has a length
  Ease ease = Ease::OutQuad;
  int32_t loops = 1;                         // -1: forever
  TweenCore* parent = nullptr;               // the sequence that plays this one, if any
  ValuePlugin<float>* floatValue = nullptr;  // the plugin, when it drives a float: called directly
  double elapsed = 0.0;                      // play time since the delay, across loops
  double cycleDuration = 0.0;
  double cycleEnd = 0.0;  // from Startup: a time at or past this has reached the end of the first cycle
  Callback onUpdate;

  std::unique_ptr<TweenPlugin> plugin;  // a tween's value
  double delay = 0.0;
  double delayElapsed = 0.0;

  // --- Identity and settings -------------------------------------------------
  uint64_t handle = 0;
  TweenManager* manager = nullptr;
  std::string id;
  uint64_t targetId = 0;  // instance id of the target object, 0 for none
  Callback onComplete;
  bool speedBased = false;
  double durationSetting = 0.0;  // seconds, or units per second when speed-based

  std::vector<Element> elements;  // a sequence's timeline, ordered by start
  double intervalEnd = 0.0;       // a sequence's length from appended intervals
  double lastAppendStart = 0.0;   // where Join places its tween

  // Where a sequence last rendered: cycle and time within it.
  int64_t cycle = 0;
  double local = 0.0;
  bool freshAtStart = true;           // a sequence's callbacks at time 0 have not fired since it came back to 0
  std::vector<RoutineWaker> waiters;  // routines awaiting its end

  // --- Timing ----------------------------------------------------------------
  // One cycle's length: the duration (a speed-based tween measures it when it
  // starts), or the end of a sequence's last element.
  double CycleDuration() const { return started ? cycleDuration : PlannedCycleDuration(); }
  double PlannedCycleDuration() const;
  int32_t EffectiveLoops() const {
    if (loops == 0) return 1;
    if (loops < 0) return parent ? 1 : -1;
    return loops;
  }
  // Play time of every loop; infinite for endless loops; 0 for an empty cycle.
  double Total() const;
  // The time this takes inside its sequence: delay plus every loop.
  double SlotDuration() const { return delay + Total(); }
  // This or a sequence holding it has ended.
  bool Aborted() const {
    for (const TweenCore* p = this; p; p = p->parent)
      if (p->killed) return true;
    return false;
  }
  TweenCore& Root();

  // Reads start values; a sequence fixes its length.
  void Startup();
  // Moves the play position to target (seconds since the delay) and renders it.
  // Returns true when this move reached the end of the last loop.
  bool MoveTo(double target, bool callbacks);
  // A started tween outside any sequence whose one cycle has a length, and that
  // does not loop: most tweens. StepOneCycle advances it by dt as MoveTo(elapsed +
  // dt, true) would, with the same arithmetic, inlined into the manager's pass.
  bool PlaysOneCycle() const { return oneCycleTween && static_cast<uint32_t>(loops) <= 1u; }
  bool StepOneCycle(double dt);
  // Shows the end of the current forward cycle of an endless tween.
  void RenderEndlessEnd();
  // As a child of a sequence: shows time u of its slot (u counts its delay).
  void GotoSlot(double u, bool callbacks);

 private:
  void CallOnUpdate();
  std::pair<int64_t, double> Split(double target) const;
  void RenderTween(int64_t cycleIndex, double timeInCycle);
  void WalkSequence(int64_t toCycle, double toLocal, bool callbacks);
  void RenderCycle(int64_t cycleIndex, double from, double to, bool callbacks);
  void RenderSpan(double a, double b, bool callbacks);
  bool BackwardLeg(int64_t cycleIndex) const { return loopType == LoopType::Yoyo && (cycleIndex % 2) != 0; }
};

inline __attribute__((always_inline)) bool TweenCore::StepOneCycle(double dt) {
  const double d = cycleDuration;
  double target = elapsed + dt;
  if (!(target > 0.0)) target = 0.0;
  if (target >= cycleEnd) target = d;  // the total of one cycle is d, and no time is past it
  const bool wasAtEnd = atEnd;
  elapsed = target;
  atEnd = target >= d;
  const bool reachedEnd = atEnd && !wasAtEnd;
  const float eased = EaseValue(ease, static_cast<float>(target / d));
  if (floatValue)
    floatValue->Apply(eased);  // final: no virtual call
  else
    plugin->Apply(eased);
  if (killed) return false;  // outside any sequence, only its own kill aborts it
  if (onUpdate) CallOnUpdate();
  return reachedEnd;
}

}  // namespace engine
