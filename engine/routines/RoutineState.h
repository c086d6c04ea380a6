#pragma once
// The scheduler's record of one started routine: who owns it, the frames it owns,
// and what a slow wait needs (a condition, the frame a signal resumes). The
// per-resume work never reads it: queue entries carry the frame to resume.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineOwner.h"
#include "engine/routines/RoutineWaker.h"

namespace engine {

class RoutineScheduler;

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, FixedStep, Until, Signal };

enum class RoutineStatus {
  Live,  // started and not yet ended (it may be running right now)
  Dead,  // ended or stopped; the slot is reused later
};

struct RoutineState {
  uint64_t id = 0;
  uint32_t serial = 0;  // this start of the slot: queue entries of an earlier routine here do not match
  uint32_t slot = 0;
  RoutineStatus status = RoutineStatus::Dead;
  WaitKind wait = WaitKind::None;  // only the waits that need it (condition, signal) record it
  RoutineOwner* owner = nullptr;
  RoutineScheduler* scheduler = nullptr;
  Routine root;
  std::coroutine_handle<> leaf;  // the frame that a signal resumes
  std::function<bool()> predicate;
  std::vector<RoutineWaker> endWaiters;  // routines awaiting this one's end
};

}  // namespace engine
