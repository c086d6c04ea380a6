#pragma once
// Owns every started routine's coroutine frame and resumes each in its frame phase.
// A routine stopped while it runs is only marked; its frame is destroyed once it
// has suspended, so a body may stop itself, disable its component or deactivate
// its object safely.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"

namespace engine {

class Component;
class World;

struct RoutineState {
  uint64_t id = 0;
  Component* owner = nullptr;
  RoutineScheduler* scheduler = nullptr;
  Routine root;
  std::coroutine_handle<> leaf;  // the innermost frame, the one to resume
  WaitKind wait = WaitKind::None;
  double resumeAt = 0.0;
  uint64_t registeredFrame = 0;
  uint64_t registeredFixedStep = 0;
  bool registeredAtEndOfFrame = false;
  std::function<bool()> predicate;
  bool running = false;
  bool stopRequested = false;
  bool dead = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : _world(world) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t liveCount() const;
  // Destroys every frame, unresumed (the World does this before its objects go).
  void Clear();

  // Frame phases, called by the World.
  void ResumeFixedStep();
  void ResumeUpdate();
  void ResumeEndOfFrame();

  // Called by the waits of Waits.h.
  void Register(RoutineState& state, WaitKind kind, double seconds, std::function<bool()> predicate);

 private:
  void Resume(RoutineState& state);
  void Kill(RoutineState& state);
  void Compact();
  RoutineState* FindState(uint64_t id) const;

  World& _world;
  std::vector<std::unique_ptr<RoutineState>> _routines;  // in start order
  uint64_t _nextId = 1;
  bool _inEndOfFrame = false;
  int _resumeDepth = 0;
  bool _needsCompact = false;
};

}  // namespace engine
