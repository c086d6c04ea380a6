#pragma once
// What the scheduler needs to know of whoever starts routines: how many of its
// routines are alive (so most owners skip the stop scan) and a name for the log.
// Component is the owner in the game.

#include <string>

namespace engine {

class RoutineOwner {
 public:
  // Names the owner in log lines, e.g. when one of its routines throws.
  virtual std::string routineOwnerName() const = 0;
  int liveRoutineCount() const { return _routineCount; }

 protected:
  RoutineOwner() = default;
  ~RoutineOwner() = default;
  RoutineOwner(const RoutineOwner&) = default;
  RoutineOwner& operator=(const RoutineOwner&) = default;

 private:
  friend class RoutineScheduler;
  int _routineCount = 0;
};

}  // namespace engine
