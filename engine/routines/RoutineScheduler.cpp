#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  // Frames are destroyed in start order; none is running once the world goes.
  std::vector<std::unique_ptr<RoutineState>> all;
  all.swap(_routines);
  for (auto& s : all) {
    s->dead = true;
    s->root = Routine{};
  }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid() || routine.done()) return {};
  auto state = std::make_unique<RoutineState>();
  state->id = _nextId++;
  state->owner = &owner;
  state->scheduler = this;
  state->root = std::move(routine);
  state->root._handle.promise().state = state.get();
  state->leaf = state->root._handle;
  RoutineState& ref = *state;
  _routines.push_back(std::move(state));
  ++owner._routineCount;
  const RoutineHandle handle{ref.id};
  Resume(ref);
  return handle;
}

void RoutineScheduler::Register(RoutineState& state, WaitKind kind, double seconds,
                                std::function<bool()> predicate) {
  const Time& t = _world.time();
  state.wait = kind;
  state.resumeAt = t.timeAsDouble() + seconds;
  state.registeredFrame = t.frameCount();
  state.registeredFixedStep = t.fixedStepCount();
  state.registeredAtEndOfFrame = _inEndOfFrame;
  state.predicate = std::move(predicate);
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.wait = WaitKind::None;
  state.predicate = nullptr;
  state.running = true;
  ++_resumeDepth;
  state.leaf.resume();
  --_resumeDepth;
  state.running = false;
  if (state.stopRequested || state.root.done()) Kill(state);
}

void RoutineScheduler::Kill(RoutineState& state) {
  if (state.dead) return;
  if (state.running) {
    state.stopRequested = true;
    return;
  }
  state.dead = true;
  state.wait = WaitKind::None;
  state.predicate = nullptr;
  if (state.owner) --state.owner->_routineCount;
  state.owner = nullptr;
  // Destroying the root frame destroys every nested frame it awaits, unresumed.
  Routine dying = std::move(state.root);
  // The entry stays (marked dead) until a phase ends: callers may be walking the list.
  _needsCompact = true;
  dying = Routine{};
}

RoutineState* RoutineScheduler::FindState(uint64_t id) const {
  if (id == 0) return nullptr;
  // Ids grow with start order, so the list is sorted by id.
  auto it = std::lower_bound(_routines.begin(), _routines.end(), id,
                             [](const std::unique_ptr<RoutineState>& s, uint64_t v) { return s->id < v; });
  if (it == _routines.end() || (*it)->id != id || (*it)->dead) return nullptr;
  return it->get();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (RoutineState* s = FindState(handle.id)) Kill(*s);
}

void RoutineScheduler::StopAll(Component& owner) {
  if (owner._routineCount == 0) return;
  for (size_t i = 0; i < _routines.size(); ++i) {
    RoutineState& s = *_routines[i];
    if (!s.dead && s.owner == &owner) Kill(s);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const RoutineState* s = FindState(handle.id);
  return s && !s->stopRequested;
}

size_t RoutineScheduler::liveCount() const {
  return static_cast<size_t>(std::count_if(_routines.begin(), _routines.end(),
                                           [](const auto& s) { return !s->dead; }));
}

void RoutineScheduler::ResumeFixedStep() {
  const uint64_t step = _world.time().fixedStepCount();
  ++_resumeDepth;
  for (size_t i = 0; i < _routines.size(); ++i) {
    RoutineState& s = *_routines[i];
    if (s.dead || s.running || s.wait != WaitKind::FixedStep || s.registeredFixedStep >= step) continue;
    Resume(s);
  }
  --_resumeDepth;
  if (_needsCompact && _resumeDepth == 0) Compact();
}

void RoutineScheduler::ResumeUpdate() {
  const Time& t = _world.time();
  const uint64_t frame = t.frameCount();
  const double now = t.timeAsDouble();
  ++_resumeDepth;
  for (size_t i = 0; i < _routines.size(); ++i) {
    RoutineState& s = *_routines[i];
    if (s.dead || s.running || s.registeredFrame >= frame) continue;
    bool due = false;
    switch (s.wait) {
      case WaitKind::NextFrame: due = true; break;
      case WaitKind::Seconds: due = now >= s.resumeAt; break;
      case WaitKind::Until: {
        // The condition may stop this very routine, which clears its wait: call a copy
        // that outlives the call.
        const std::function<bool()> predicate = s.predicate;
        due = predicate && predicate();
        break;
      }
      default: break;
    }
    // The predicate may have stopped this very routine.
    if (due && !s.dead && !s.stopRequested) Resume(s);
  }
  --_resumeDepth;
  if (_needsCompact && _resumeDepth == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  const uint64_t frame = _world.time().frameCount();
  _inEndOfFrame = true;
  ++_resumeDepth;
  for (size_t i = 0; i < _routines.size(); ++i) {
    RoutineState& s = *_routines[i];
    if (s.dead || s.running || s.wait != WaitKind::EndOfFrame) continue;
    if (s.registeredAtEndOfFrame && s.registeredFrame >= frame) continue;  // asked again this end of frame
    Resume(s);
  }
  --_resumeDepth;
  _inEndOfFrame = false;
  if (_needsCompact && _resumeDepth == 0) Compact();
}

void RoutineScheduler::Compact() {
  _needsCompact = false;
  std::erase_if(_routines, [](const std::unique_ptr<RoutineState>& s) { return s->dead; });
}

}  // namespace engine
