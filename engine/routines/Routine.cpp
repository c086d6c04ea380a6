#include "engine/routines/Routine.h"

#include <exception>

#include "engine/routines/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // A routine that threw (or was stopped) goes no further: the awaiting body must
  // not run on as if the nested one had finished.
  const bool stopped = p.scheduler && p.scheduler->CurrentStopRequested();
  if (p.continuation && !stopped) {
    // The awaiting frame owns this one: free it now and go on in the awaiting body.
    const Handle parent = p.continuation;
    parent.promise().awaiting = {};
    h.destroy();
    return parent;
  }
  // The routine has ended: the scheduler frees it once its resume returns.
  if (p.scheduler) p.scheduler->StopCurrent();
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  if (!scheduler) std::terminate();
  scheduler->Fail(*state, std::current_exception());
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  promise_type& p = parent.promise();
  promise_type& c = child.promise();
  c.state = p.state;
  c.scheduler = p.scheduler;
  c.serial = p.serial;
  c.slot = p.slot;
  c.continuation = parent;
  p.awaiting = std::exchange(child, {});
  return p.awaiting;
}

namespace detail {

void RegisterWait(Routine::Handle h, WaitKind kind, double seconds) {
  const Routine::promise_type& p = h.promise();
  p.scheduler->Register(h, p.slot, p.serial, kind, seconds);
}

void RegisterUntil(Routine::Handle h, std::function<bool()> predicate) {
  const Routine::promise_type& p = h.promise();
  p.scheduler->RegisterUntil(h, p.slot, p.serial, std::move(predicate));
}

RoutineWaker RegisterSignal(Routine::Handle h) {
  const Routine::promise_type& p = h.promise();
  return p.scheduler->RegisterSignal(h, *p.state);
}

bool WakeWhenEnded(Routine::Handle h, RoutineHandle other) {
  const Routine::promise_type& p = h.promise();
  return p.scheduler->WakeWhenEnded(h, *p.state, other);
}

}  // namespace detail
}  // namespace engine
