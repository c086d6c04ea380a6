#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <string>

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  // Frames are destroyed in start order; none is running once the world goes.
  _clearing = true;
  for (RoutineState* s : _live) {
    if (s->status == RoutineStatus::Dead) continue;
    s->status = RoutineStatus::Dead;
    if (s->owner) --s->owner->_routineCount;
    s->owner = nullptr;
    s->root = Routine{};
  }
  _live.clear();
  _deadInLive = 0;
  for (auto* q : {&_nextFrame, &_fixed, &_endOfFrame, &_until, &_signalled}) q->clear();
  _seconds.clear();
  _free.clear();
  _pool.clear();
  _clearing = false;
}

RoutineState& RoutineScheduler::Acquire() {
  if (!_free.empty()) {
    RoutineState* s = _free.back();
    _free.pop_back();
    return *s;
  }
  _pool.push_back(std::make_unique<RoutineState>());
  return *_pool.back();
}

RoutineHandle RoutineScheduler::Start(RoutineOwner& owner, Routine routine) {
  if (!routine.valid() || routine.done()) return {};
  RoutineState& s = Acquire();
  s.id = _nextId++;
  s.owner = &owner;
  s.scheduler = this;
  s.status = RoutineStatus::Suspended;
  s.wait = WaitKind::None;
  s.predicate = nullptr;
  s.endWaiters.clear();
  s.root = std::move(routine);
  s.root._handle.promise().state = &s;
  s.leaf = s.root._handle;
  _live.push_back(&s);
  ++owner._routineCount;
  const RoutineHandle handle{s.id};
  Resume(s);
  return handle;
}

// --- Waiting ---------------------------------------------------------------------

uint64_t RoutineScheduler::NextSerial(RoutineState& state, WaitKind kind) {
  state.wait = kind;
  state.serial = _nextSerial++;
  return state.serial;
}

void RoutineScheduler::Register(RoutineState& state, WaitKind kind, double seconds) {
  const uint64_t serial = NextSerial(state, kind);
  switch (kind) {
    case WaitKind::Seconds:
      _seconds.push_back({&state, serial, _time.frameCount(), _time.timeAsDouble() + seconds});
      std::push_heap(_seconds.begin(), _seconds.end(), Later);
      break;
    case WaitKind::NextFrame: _nextFrame.push_back({&state, serial, _time.frameCount()}); break;
    case WaitKind::FixedStep: _fixed.push_back({&state, serial, _time.fixedStepCount()}); break;
    case WaitKind::EndOfFrame: _endOfFrame.push_back({&state, serial, _time.frameCount()}); break;
    default: break;
  }
}

void RoutineScheduler::RegisterUntil(RoutineState& state, std::function<bool()> predicate) {
  const uint64_t serial = NextSerial(state, WaitKind::Until);
  state.predicate = std::move(predicate);
  _until.push_back({&state, serial, _time.frameCount()});
}

RoutineWaker RoutineScheduler::RegisterSignal(RoutineState& state) {
  return RoutineWaker{this, state.id, NextSerial(state, WaitKind::Signal)};
}

bool RoutineScheduler::WakeWhenEnded(RoutineState& waiter, RoutineHandle other) {
  RoutineState* target = FindState(other.id);
  if (!target || target->status == RoutineStatus::StopRequested) return false;
  target->endWaiters.push_back(RegisterSignal(waiter));
  return true;
}

void RoutineScheduler::Signal(const RoutineWaker& waker) {
  if (_clearing) return;
  RoutineState* s = FindState(waker.routineId);
  if (!s || s->wait != WaitKind::Signal || !Current(*s, waker.serial)) return;
  _signalled.push_back({s, waker.serial, _time.frameCount()});
}

void RoutineWaker::Signal() const {
  if (scheduler) scheduler->Signal(*this);
}

// --- Running and stopping ------------------------------------------------------------

void RoutineScheduler::Resume(RoutineState& state) {
  state.wait = WaitKind::None;
  state.status = RoutineStatus::Running;
  ++_resumeDepth;
  state.leaf.resume();
  --_resumeDepth;
  const bool stop = state.status == RoutineStatus::StopRequested || state.root.done();
  state.status = RoutineStatus::Suspended;
  if (stop) Kill(state);
}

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
  state.status = RoutineStatus::StopRequested;
}

void RoutineScheduler::Kill(RoutineState& state) {
  if (state.status == RoutineStatus::Dead) return;
  if (state.status == RoutineStatus::Running || state.status == RoutineStatus::StopRequested) {
    state.status = RoutineStatus::StopRequested;
    return;
  }
  state.status = RoutineStatus::Dead;
  state.wait = WaitKind::None;
  ++_deadInLive;
  if (state.owner) --state.owner->_routineCount;
  state.owner = nullptr;
  // Destroying the root frame destroys every nested frame it awaits, unresumed.
  // The condition stays until the entry is reused: it may be the caller right now.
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
  if (_resumeDepth == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const RoutineState* s = FindState(handle.id);
  return s && s->status != RoutineStatus::StopRequested;
}

void RoutineScheduler::Compact() {
  if (_deadInLive == 0) return;
  std::erase_if(_live, [this](RoutineState* s) {
    if (s->status != RoutineStatus::Dead) return false;
    s->predicate = nullptr;
    s->serial = 0;
    _free.push_back(s);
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
  _work.swap(_fixed);
  for (const Entry& e : _work) {
    if (!Current(*e.state, e.serial)) continue;
    if (e.mark >= step) {
      _fixed.push_back(e);  // asked for during this step: the next one
      continue;
    }
    Resume(*e.state);
  }
  _work.clear();
  --_resumeDepth;
  EndPhase();
}

void RoutineScheduler::ResumeUpdate() {
  const uint64_t frame = _time.frameCount();
  const double now = _time.timeAsDouble();
  ++_resumeDepth;

  _work.swap(_nextFrame);
  for (const Entry& e : _work) {
    if (!Current(*e.state, e.serial)) continue;
    if (e.mark >= frame) {
      _nextFrame.push_back(e);
      continue;
    }
    Resume(*e.state);
  }
  _work.clear();

  while (!_seconds.empty() && _seconds.front().at <= now + kTimeTolerance) {
    std::pop_heap(_seconds.begin(), _seconds.end(), Later);
    const Timed t = _seconds.back();
    _seconds.pop_back();
    if (!Current(*t.state, t.serial)) continue;
    if (t.frame >= frame) {
      _later.push_back(t);  // a wait begun this frame never ends in it
      continue;
    }
    Resume(*t.state);
  }
  for (const Timed& t : _later) {
    _seconds.push_back(t);
    std::push_heap(_seconds.begin(), _seconds.end(), Later);
  }
  _later.clear();

  _work.swap(_until);
  for (const Entry& e : _work) {
    RoutineState& s = *e.state;
    if (!Current(s, e.serial)) continue;
    // The condition may stop this very routine; its storage outlives the call.
    const bool due = e.mark < frame && s.predicate && s.predicate();
    if (!Current(s, e.serial)) continue;
    if (due)
      Resume(s);
    else
      _until.push_back(e);
  }
  _work.clear();

  --_resumeDepth;
  ResumeSignalled();
}

void RoutineScheduler::ResumeSignalled() {
  ++_resumeDepth;
  // A resumed routine may signal others (by ending, or by killing a tween): they go in this pass too.
  while (!_signalled.empty()) {
    _work.swap(_signalled);
    for (const Entry& e : _work)
      if (Current(*e.state, e.serial)) Resume(*e.state);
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
    if (Current(*e.state, e.serial)) Resume(*e.state);
  _work.clear();
  --_resumeDepth;
  EndPhase();
}

}  // namespace engine
