#pragma once
// A ticket that resumes one waiting routine when something it waits for happens
// (a tween ends, another routine ends). Signalling a routine that was stopped
// meanwhile, or that waits for something else by then, does nothing.

#include <cstdint>

namespace engine {

class RoutineScheduler;

struct RoutineWaker {
  RoutineScheduler* scheduler = nullptr;
  uint64_t routineId = 0;
  uint32_t serial = 0;  // which wait of that routine
  void Signal() const;
};

}  // namespace engine
