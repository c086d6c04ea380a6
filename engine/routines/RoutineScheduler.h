#pragma once
// Owns every started routine's coroutine frame and resumes each in its frame phase.
// Waiting routines sit in one queue per kind of wait (next frame, seconds ordered
// by wake time, fixed step, end of frame, condition, signal), so a phase touches
// only the routines it may resume. A routine stopped while it runs is only
// marked; its frame is destroyed once it has suspended, so a body may stop
// itself, disable its component or deactivate its object safely.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/DebugLog.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineOwner.h"
#include "engine/routines/RoutineWaker.h"
#include "engine/routines/Waits.h"

namespace engine {

enum class RoutineStatus {
  Suspended,      // waiting (or not yet run)
  Running,        // its body is executing
  StopRequested,  // running, and asked to stop: its frame goes once it suspends
  Dead,           // ended; the entry is reused later
};

struct RoutineState {
  uint64_t id = 0;
  RoutineOwner* owner = nullptr;
  RoutineScheduler* scheduler = nullptr;
  Routine root;
  std::coroutine_handle<> leaf;  // the innermost frame, the one to resume
  RoutineStatus status = RoutineStatus::Suspended;
  WaitKind wait = WaitKind::None;
  uint64_t serial = 0;  // which registration the queues' entries must match
  std::function<bool()> predicate;
  std::vector<RoutineWaker> endWaiters;  // routines awaiting this one's end
};

class RoutineScheduler {
 public:
  RoutineScheduler(const Time& time, DebugLog& log) : _time(time), _log(log) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(RoutineOwner& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(RoutineOwner& owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t liveCount() const { return _live.size() - _deadInLive; }
  // Destroys every frame, unresumed (the World does this before its objects go).
  void Clear();

  // Frame phases, called by the World.
  void ResumeFixedStep();
  // Next-frame waits, due seconds, conditions, then signalled routines.
  void ResumeUpdate();
  // Routines signalled since the last phase (e.g. by a tween that just completed).
  void ResumeSignalled();
  void ResumeEndOfFrame();

  // Called by the waits of Waits.h.
  void Register(RoutineState& state, WaitKind kind, double seconds);
  void RegisterUntil(RoutineState& state, std::function<bool()> predicate);
  RoutineWaker RegisterSignal(RoutineState& state);
  bool WakeWhenEnded(RoutineState& waiter, RoutineHandle other);
  void Signal(const RoutineWaker& waker);
  void Fail(RoutineState& state, std::exception_ptr error);

 private:
  struct Entry {
    RoutineState* state;
    uint64_t serial;
    uint64_t mark;  // the frame (or fixed step) it was registered in
  };
  struct Timed {
    RoutineState* state;
    uint64_t serial;
    uint64_t frame;
    double at;
  };
  static bool Later(const Timed& a, const Timed& b) { return a.at != b.at ? a.at > b.at : a.serial > b.serial; }
  static bool Current(const RoutineState& s, uint64_t serial) {
    return s.serial == serial && s.status == RoutineStatus::Suspended;
  }

  RoutineState& Acquire();
  uint64_t NextSerial(RoutineState& state, WaitKind kind);
  void Resume(RoutineState& state);
  void Kill(RoutineState& state);
  void EndPhase();
  void Compact();
  RoutineState* FindState(uint64_t id) const;

  const Time& _time;
  DebugLog& _log;
  std::vector<std::unique_ptr<RoutineState>> _pool;  // every state ever made; dead ones are reused
  std::vector<RoutineState*> _free;
  std::vector<RoutineState*> _live;  // in start order (so sorted by id); dead ones until Compact
  size_t _deadInLive = 0;

  std::vector<Entry> _nextFrame, _fixed, _endOfFrame, _until, _signalled;
  std::vector<Timed> _seconds;  // a min-heap by wake time
  std::vector<Entry> _work;     // the queue being walked
  std::vector<Timed> _later;    // due seconds that were registered this frame

  uint64_t _nextId = 1;
  uint64_t _nextSerial = 1;
  bool _clearing = false;
  int _resumeDepth = 0;
};

}  // namespace engine
