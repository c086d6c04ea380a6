#pragma once
// Owns every started routine's coroutine frame and resumes each in its frame phase.
// Waiting routines sit in one queue per kind of wait (next frame, seconds ordered
// by wake time, fixed step, end of frame, condition, signal), so a phase touches
// only the routines it may resume; an entry carries the frame to resume, so a
// resume reads nothing else. A routine stopped while it runs is only marked; its
// frame is destroyed once it has suspended, so a body may stop itself, disable
// its component or deactivate its object safely.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/DebugLog.h"
#include "engine/core/Time.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineOwner.h"
#include "engine/routines/RoutineState.h"
#include "engine/routines/RoutineWaker.h"

namespace engine {

class RoutineScheduler {
 public:
  RoutineScheduler(const Time& time, DebugLog& log);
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

  // Frame phases, called by the World. BeginFrame comes first: next-frame waits
  // asked for from then on wait for the frame after.
  void BeginFrame() { _nextFrameSplit = NextFrameCount(); }
  void ResumeFixedStep();
  // Next-frame waits, due seconds, conditions, then signalled routines.
  void ResumeUpdate();
  // Routines signalled since the last phase (e.g. by a tween that just completed).
  void ResumeSignalled();
  void ResumeEndOfFrame();

  // Called by the waits of Waits.h, with the suspending frame and its routine's slot and serial.
  void Register(std::coroutine_handle<> h, uint32_t slot, uint32_t serial, WaitKind kind, double seconds);
  // The commonest wait, kept inline: one entry onto the next frame's queue.
  void RegisterNextFrame(std::coroutine_handle<> h, uint32_t slot, uint32_t serial) {
    // Growing is out of line, so the suspending routine saves no registers for it.
    if (_nextFrameEnd == _nextFrameLimit) [[unlikely]] {
      RegisterNextFrameGrowing(h, slot, serial);
      return;
    }
    // Field by field: a whole-entry copy through the stack stalls on store forwarding.
    Entry* e = _nextFrameEnd++;
    e->leaf = h;
    e->serial = serial;
    e->slot = slot;
  }
  void RegisterUntil(std::coroutine_handle<> h, uint32_t slot, uint32_t serial, std::function<bool()> predicate);
  RoutineWaker RegisterSignal(std::coroutine_handle<> h, RoutineState& state);
  bool WakeWhenEnded(std::coroutine_handle<> h, RoutineState& waiter, RoutineHandle other);
  void Signal(const RoutineWaker& waker);

  // Called from inside the running routine: it threw, or its body ended.
  void Fail(RoutineState& state, std::exception_ptr error);
  void StopCurrent() { _slots[_current].run = RunMark::Stopping; }
  bool CurrentStopRequested() const { return _current != kNoSlot && _slots[_current].run == RunMark::Stopping; }

 private:
  struct Entry {
    std::coroutine_handle<> leaf;
    uint32_t serial = 0;
    uint32_t slot = 0;
  };
  struct Marked {
    Entry entry;
    uint64_t mark = 0;  // the frame (or fixed step) it was registered in
  };
  struct Timed {
    Entry entry;
    uint64_t mark = 0;
    double at = 0.0;
  };
  // Whether a slot's routine body is executing, and whether it was stopped meanwhile
  // (stopped, threw or ended): its frame goes once the resume returns.
  enum class RunMark : uint32_t { Idle, Running, Stopping };
  // By slot, together so that the check before a resume and the mark around it share a line.
  struct Slot {
    uint32_t serial = 0;  // of the routine living there, 0 when none
    RunMark run = RunMark::Idle;
  };
  static constexpr uint32_t kNoSlot = UINT32_MAX;
  static bool Later(const Timed& a, const Timed& b) {
    return a.at != b.at ? a.at > b.at : a.entry.serial > b.entry.serial;
  }
  // The entry belongs to the routine living in its slot now.
  bool Current(const Entry& e) const { return _slots[e.slot].serial == e.serial; }
  bool IsExecuting(uint32_t slot) const { return _slots[slot].run != RunMark::Idle; }
  RoutineState& StateAt(uint32_t slot) const { return _blocks[slot / kBlock][slot % kBlock]; }

  size_t NextFrameCount() const { return static_cast<size_t>(_nextFrameEnd - _nextFrame.data()); }
  // Points the next-frame queue's end and limit into its storage, with `count` entries in use.
  void SetNextFrameCount(size_t count) {
    _nextFrameEnd = _nextFrame.data() + count;
    _nextFrameLimit = _nextFrame.data() + _nextFrame.size();
  }
  void RegisterNextFrameGrowing(std::coroutine_handle<> h, uint32_t slot, uint32_t serial);
  RoutineState& Acquire();
  void Run(std::coroutine_handle<> leaf, uint32_t slot);
  void Kill(RoutineState& state);
  void KillSlot(uint32_t slot);
  void EndPhase();
  void Compact();
  RoutineState* FindState(uint64_t id) const;

  const Time& _time;
  DebugLog& _log;
  // Every state ever made, in blocks so that slots keep their address; dead ones are reused.
  static constexpr size_t kBlock = 256;
  std::vector<std::unique_ptr<RoutineState[]>> _blocks;
  size_t _slotCount = 0;
  std::vector<Slot> _slots;
  std::vector<uint32_t> _free;
  std::vector<RoutineState*> _live;  // in start order (so sorted by id); dead ones until Compact
  size_t _deadInLive = 0;
  uint32_t _current = kNoSlot;  // the slot whose body is executing innermost

  std::vector<Entry> _endOfFrame, _signalled;
  // The next-frame queue is the hot one: its storage stays at full size and the
  // entries up to _nextFrameEnd are in use, so adding one is a bounds test and a write.
  std::vector<Entry> _nextFrame, _nextFrameWork;
  Entry* _nextFrameEnd = nullptr;
  Entry* _nextFrameLimit = nullptr;
  size_t _nextFrameSplit = 0;  // entries before it were asked for before this frame began
  std::vector<Marked> _fixed, _until;
  std::vector<Timed> _seconds;     // a min-heap by wake time
  std::vector<Entry> _work;        // the queue being walked
  std::vector<Marked> _markedWork;
  std::vector<Timed> _later;    // due seconds that were registered this frame

  uint64_t _nextId = 1;
  uint64_t _nextSerial = 1;
  bool _clearing = false;
  int _resumeDepth = 0;
};

}  // namespace engine
