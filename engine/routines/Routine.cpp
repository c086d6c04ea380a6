#include "engine/routines/Routine.h"

#include <exception>

#include "engine/routines/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // A routine that threw goes no further: the awaiting body must not run on as if it had finished.
  const bool failed = p.state && p.state->status == RoutineStatus::StopRequested;
  if (p.continuation && !failed) {
    // The awaiting frame owns this one: free it now and go on in the awaiting body.
    const Handle parent = p.continuation;
    if (p.state) p.state->leaf = parent;
    parent.promise().awaiting = {};
    h.destroy();
    return parent;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  if (!state) std::terminate();
  state->scheduler->Fail(*state, std::current_exception());
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  promise_type& p = parent.promise();
  promise_type& c = child.promise();
  c.state = p.state;
  c.continuation = parent;
  p.awaiting = std::exchange(child, {});
  if (c.state) c.state->leaf = p.awaiting;
  return p.awaiting;
}

namespace detail {

namespace {
RoutineState& StateOf(Routine::Handle h) {
  RoutineState* state = h.promise().state;
  state->leaf = h;
  return *state;
}
}  // namespace

void RegisterWait(Routine::Handle h, WaitKind kind, double seconds) {
  RoutineState& s = StateOf(h);
  s.scheduler->Register(s, kind, seconds);
}

void RegisterUntil(Routine::Handle h, std::function<bool()> predicate) {
  RoutineState& s = StateOf(h);
  s.scheduler->RegisterUntil(s, std::move(predicate));
}

RoutineWaker RegisterSignal(Routine::Handle h) {
  RoutineState& s = StateOf(h);
  return s.scheduler->RegisterSignal(s);
}

bool WakeWhenEnded(Routine::Handle h, RoutineHandle other) {
  RoutineState& s = StateOf(h);
  return s.scheduler->WakeWhenEnded(s, other);
}

}  // namespace detail
}  // namespace engine
