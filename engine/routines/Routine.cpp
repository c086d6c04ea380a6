#include "engine/routines/Routine.h"

#include "engine/routines/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    if (p.state) p.state->leaf = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = _handle.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  if (child.state) child.state->leaf = _handle;
  return _handle;
}

namespace detail {

void RegisterWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate) {
  RoutineState* state = h.promise().state;
  state->leaf = h;
  state->scheduler->Register(*state, kind, seconds, std::move(predicate));
}

RoutineScheduler* SchedulerOf(Routine::Handle h) { return h.promise().state->scheduler; }

bool IsRunning(const RoutineScheduler& scheduler, RoutineHandle routine) { return scheduler.IsRunning(routine); }

}  // namespace detail
}  // namespace engine
