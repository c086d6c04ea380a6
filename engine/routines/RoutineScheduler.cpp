#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <string>

namespace engine {

RoutineScheduler::RoutineScheduler(const Time& time, DebugLog& log) : _time(time), _log(log) {}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  // Frames are destroyed in start order; none is running once the world goes.
  _clearing = true;
  for (RoutineState* s : _live) {
    if (s->status == RoutineStatus::Dead) continue;
    s->status = RoutineStatus::Dead;
    _slots[s->slot].serial = 0;
    if (s->owner) --s->owner->_routineCount;
    s->owner = nullptr;
    s->root = Routine{};
  }
  _live.clear();
  _deadInLive = 0;
  for (auto* q : {&_endOfFrame, &_signalled}) q->clear();
  SetNextFrameCount(0);
  _fixed.clear();
  _until.clear();
  _nextFrameSplit = 0;
  _seconds.clear();
  _free.clear();
  _slots.clear();
  _blocks.clear();
  _slotCount = 0;
  _clearing = false;
}

RoutineState& RoutineScheduler::Acquire() {
  if (!_free.empty()) {
    const uint32_t slot = _free.back();
    _free.pop_back();
    return StateAt(slot);
  }
  if (_slotCount % kBlock == 0) _blocks.push_back(std::make_unique<RoutineState[]>(kBlock));
  const auto slot = static_cast<uint32_t>(_slotCount++);
  _slots.emplace_back();
  RoutineState& s = StateAt(slot);
  s.slot = slot;
  return s;
}

void RoutineScheduler::RegisterNextFrameGrowing(std::coroutine_handle<> h, uint32_t slot, uint32_t serial) {
  const size_t count = NextFrameCount();
  _nextFrame.resize(_nextFrame.size() < 64 ? 64 : _nextFrame.size() * 2);
  SetNextFrameCount(count);
  RegisterNextFrame(h, slot, serial);
}

void RoutineScheduler::KillSlot(uint32_t slot) { Kill(StateAt(slot)); }

// Inlined into each phase's loop: the per-resume work is a mark, the resume and a test.
inline __attribute__((always_inline)) void RoutineScheduler::Run(std::coroutine_handle<> leaf, uint32_t slot) {
  // Callers hold _resumeDepth up, so nothing is compacted under a running routine.
  // A routine started by this one runs inside the resume and puts the outer slot back.
  const uint32_t outer = _current;
  _current = slot;
  _slots[slot].run = RunMark::Running;
  leaf.resume();
  Slot& mark = _slots[slot];  // afresh: a routine started meanwhile may have grown the table
  const bool stop = mark.run == RunMark::Stopping;
  mark.run = RunMark::Idle;
  _current = outer;
  if (stop) [[unlikely]]
    KillSlot(slot);
}

RoutineHandle RoutineScheduler::Start(RoutineOwner& owner, Routine routine) {
  if (!routine.valid() || routine.done()) return {};
  RoutineState& s = Acquire();
  s.id = _nextId++;
  s.serial = _nextSerial++;
  if (_nextSerial == 0) _nextSerial = 1;  // 0 marks an empty slot
  s.status = RoutineStatus::Live;
  s.wait = WaitKind::None;
  s.owner = &owner;
  s.scheduler = this;
  s.predicate = nullptr;
  s.endWaiters.clear();
  s.root = std::move(routine);
  s.leaf = s.root._handle;
  Routine::promise_type& p = s.root._handle.promise();
  p.state = &s;
  p.scheduler = this;
  p.serial = s.serial;
  p.slot = s.slot;
  _slots[s.slot].serial = s.serial;
  _live.push_back(&s);
  ++owner._routineCount;
  const RoutineHandle handle{s.id};
  ++_resumeDepth;
  Run(s.root._handle, s.slot);
  --_resumeDepth;
  EndPhase();
  return handle;
}

// --- Waiting ---------------------------------------------------------------------

void RoutineScheduler::Register(std::coroutine_handle<> h, uint32_t slot, uint32_t serial, WaitKind kind,
                                double seconds) {
  Entry e;
  e.leaf = h;
  e.serial = serial;
  e.slot = slot;
  switch (kind) {
    case WaitKind::Seconds:
      _seconds.push_back({e, _time.frameCount(), _time.timeAsDouble() + seconds});
      std::push_heap(_seconds.begin(), _seconds.end(), Later);
      break;
    case WaitKind::NextFrame: RegisterNextFrame(h, slot, serial); break;
    case WaitKind::FixedStep: _fixed.push_back({e, _time.fixedStepCount()}); break;
    case WaitKind::EndOfFrame: _endOfFrame.push_back(e); break;
    default: break;
  }
}

void RoutineScheduler::RegisterUntil(std::coroutine_handle<> h, uint32_t slot, uint32_t serial,
                                     std::function<bool()> predicate) {
  RoutineState& s = StateAt(slot);
  s.wait = WaitKind::Until;
  s.predicate = std::move(predicate);
  Marked& m = _until.emplace_back();
  m.entry.leaf = h;
  m.entry.serial = serial;
  m.entry.slot = slot;
  m.mark = _time.frameCount();
}

RoutineWaker RoutineScheduler::RegisterSignal(std::coroutine_handle<> h, RoutineState& state) {
  state.wait = WaitKind::Signal;
  state.leaf = h;
  return RoutineWaker{this, state.id, state.serial};
}

bool RoutineScheduler::WakeWhenEnded(std::coroutine_handle<> h, RoutineState& waiter, RoutineHandle other) {
  RoutineState* target = FindState(other.id);
  if (!target) return false;
  if (_slots[target->slot].run == RunMark::Stopping) return false;
  target->endWaiters.push_back(RegisterSignal(h, waiter));
  return true;
}

void RoutineScheduler::Signal(const RoutineWaker& waker) {
  if (_clearing) return;
  RoutineState* s = FindState(waker.routineId);
  if (!s || s->wait != WaitKind::Signal || s->serial != waker.serial) return;
  s->wait = WaitKind::None;  // taken: a second signal for the same wait does nothing
  Entry& e = _signalled.emplace_back();
  e.leaf = s->leaf;
  e.serial = s->serial;
  e.slot = s->slot;
}

void RoutineWaker::Signal() const {
  if (scheduler) scheduler->Signal(*this);
}

// --- Running and stopping ------------------------------------------------------------

void RoutineScheduler::Fail(RoutineState& state, std::exception_ptr error) {
  std::string what = "an exception that is not a std::exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  const std::string owner = state.owner ? state.owner->routineOwnerName() : std::string("?");
  _log.LogError("A routine of '" + owner + "' threw and was stopped: " + what);
  if (IsExecuting(state.slot)) _slots[state.slot].run = RunMark::Stopping;
}

void RoutineScheduler::Kill(RoutineState& state) {
  if (state.status == RoutineStatus::Dead) return;
  if (IsExecuting(state.slot)) {
    _slots[state.slot].run = RunMark::Stopping;  // its frame goes once it suspends
    return;
  }
  state.status = RoutineStatus::Dead;
  state.wait = WaitKind::None;
  _slots[state.slot].serial = 0;
  ++_deadInLive;
  if (state.owner) --state.owner->_routineCount;
  state.owner = nullptr;
  // Destroying the root frame destroys every nested frame it awaits, unresumed.
  // The condition stays until the slot is reused: it may be the caller right now.
  Routine dying = std::move(state.root);
  dying = Routine{};
  std::vector<RoutineWaker> waiters;
  waiters.swap(state.endWaiters);
  for (const RoutineWaker& w : waiters) Signal(w);
  if (_resumeDepth == 0) Compact();
}

RoutineState* RoutineScheduler::FindState(uint64_t id) const {
  if (id == 0) return nullptr;
  // Ids grow with start order, so the live list is sorted by id.
  auto it = std::lower_bound(_live.begin(), _live.end(), id, [](const RoutineState* s, uint64_t v) { return s->id < v; });
  if (it == _live.end() || (*it)->id != id || (*it)->status == RoutineStatus::Dead) return nullptr;
  return *it;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (RoutineState* s = FindState(handle.id)) Kill(*s);
}

void RoutineScheduler::StopAll(RoutineOwner& owner) {
  if (owner._routineCount == 0) return;
  ++_resumeDepth;  // the live list is walked: compact afterwards
  for (size_t i = 0; i < _live.size() && owner._routineCount > 0; ++i) {
    RoutineState& s = *_live[i];
    if (s.status != RoutineStatus::Dead && s.owner == &owner) Kill(s);
  }
  --_resumeDepth;
  EndPhase();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const RoutineState* s = FindState(handle.id);
  if (!s) return false;
  return _slots[s->slot].run != RunMark::Stopping;
}

void RoutineScheduler::Compact() {
  if (_deadInLive == 0) return;
  std::erase_if(_live, [this](RoutineState* s) {
    if (s->status != RoutineStatus::Dead) return false;
    s->predicate = nullptr;
    _free.push_back(s->slot);
    return true;
  });
  _deadInLive = 0;
}

void RoutineScheduler::EndPhase() {
  if (_resumeDepth == 0) Compact();
}

// --- Phases ------------------------------------------------------------------------

void RoutineScheduler::ResumeFixedStep() {
  const uint64_t step = _time.fixedStepCount();
  ++_resumeDepth;
  _markedWork.swap(_fixed);
  for (const Marked& m : _markedWork) {
    if (!Current(m.entry)) continue;
    if (m.mark >= step) {
      _fixed.push_back(m);  // asked for during this step: the next one
      continue;
    }
    Run(m.entry.leaf, m.entry.slot);
  }
  _markedWork.clear();
  --_resumeDepth;
  EndPhase();
}

void RoutineScheduler::ResumeUpdate() {
  const uint64_t frame = _time.frameCount();
  const double now = _time.timeAsDouble();
  ++_resumeDepth;

  // Entries asked for in this frame (its tail) wait for the next one, ahead of those
  // that the routines resumed now will add.
  const size_t count = NextFrameCount();
  const size_t due = _nextFrameSplit;
  _nextFrameWork.swap(_nextFrame);
  if (_nextFrame.size() < _nextFrameWork.size()) _nextFrame.resize(_nextFrameWork.size());
  std::copy(_nextFrameWork.begin() + static_cast<std::ptrdiff_t>(due),
            _nextFrameWork.begin() + static_cast<std::ptrdiff_t>(count), _nextFrame.begin());
  SetNextFrameCount(count - due);
  _nextFrameSplit = 0;
  // Nothing a routine does while it runs touches the work queue: walk it by pointer.
  for (const Entry *e = _nextFrameWork.data(), *end = e + due; e != end; ++e)
    if (Current(*e)) Run(e->leaf, e->slot);

  while (!_seconds.empty() && _seconds.front().at <= now + kTimeTolerance) {
    std::pop_heap(_seconds.begin(), _seconds.end(), Later);
    const Timed t = _seconds.back();
    _seconds.pop_back();
    if (!Current(t.entry)) continue;
    if (t.mark >= frame) {
      _later.push_back(t);  // a wait begun this frame never ends in it
      continue;
    }
    Run(t.entry.leaf, t.entry.slot);
  }
  for (const Timed& t : _later) {
    _seconds.push_back(t);
    std::push_heap(_seconds.begin(), _seconds.end(), Later);
  }
  _later.clear();

  _markedWork.swap(_until);
  for (const Marked& m : _markedWork) {
    const Entry& e = m.entry;
    if (!Current(e)) continue;
    // The condition may stop this very routine; its storage outlives the call.
    const std::function<bool()>& predicate = StateAt(e.slot).predicate;
    const bool ready = m.mark < frame && predicate && predicate();
    if (!Current(e)) continue;
    if (ready)
      Run(e.leaf, e.slot);
    else
      _until.push_back(m);
  }
  _markedWork.clear();

  --_resumeDepth;
  ResumeSignalled();
}

void RoutineScheduler::ResumeSignalled() {
  ++_resumeDepth;
  // A resumed routine may signal others (by ending, or by killing a tween): they go in this pass too.
  while (!_signalled.empty()) {
    _work.swap(_signalled);
    for (const Entry& e : _work)
      if (Current(e)) Run(e.leaf, e.slot);
    _work.clear();
  }
  --_resumeDepth;
  EndPhase();
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++_resumeDepth;
  // Asked for again during this pass: the next frame's end.
  _work.swap(_endOfFrame);
  for (const Entry& e : _work)
    if (Current(e)) Run(e.leaf, e.slot);
  _work.clear();
  --_resumeDepth;
  EndPhase();
}

}  // namespace engine
