#pragma once
// What a routine can wait for: seconds of game time, the next frame, the end of
// the frame, the next fixed step, a condition, or a started routine's end.
//
// g++ 12 has a coroutine bug: a lambda temporary that captures non-trivial values
// (a std::string, a std::function) written inside a co_await expression has its
// closure destroyed twice, even when nothing is stopped. Bind such a lambda to a
// named local and await that:
//
//   auto ready = [name] { return Loaded(name); };
//   co_await Until(ready);
//
// The build uses clang++, which has no such fault.

#include <functional>

#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/RoutineState.h"
#include "engine/routines/RoutineWaker.h"

namespace engine {

namespace detail {
// Registers the wait on the started routine that owns the suspending frame.
void RegisterWait(Routine::Handle h, WaitKind kind, double seconds);
void RegisterUntil(Routine::Handle h, std::function<bool()> predicate);
// Parks the routine until the returned waker is signalled (a tween ends, a routine ends).
RoutineWaker RegisterSignal(Routine::Handle h);
// False when the routine has already ended; otherwise the waker is signalled when it does.
bool WakeWhenEnded(Routine::Handle h, RoutineHandle other);
}  // namespace detail

// Resumes in the update phase of the first frame at which `seconds` game seconds
// have passed since the wait began (within the engine's time tolerance, so a
// wait and a tween of the same length end together), never in the same frame.
struct Wait {
  explicit Wait(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, WaitKind::Seconds, seconds); }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    const Routine::promise_type& p = h.promise();
    p.scheduler->RegisterNextFrame(h, p.slot, p.serial);
  }
  void await_resume() const noexcept {}
};

// Resumes after the frame's late update (and after drawing in the window).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, WaitKind::EndOfFrame, 0); }
  void await_resume() const noexcept {}
};

// Resumes after the FixedUpdate pass of the next fixed step, before physics moves.
struct FixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, WaitKind::FixedStep, 0); }
  void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; otherwise it is tested in
// the update phase of each later frame.
struct Until {
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  // The condition moves to the scheduler, so this awaiter owns nothing while the routine waits.
  void await_suspend(Routine::Handle h) { detail::RegisterUntil(h, std::move(predicate)); }
  void await_resume() const noexcept {}
};

// co_await on a started routine's handle waits until that routine ends; one
// that has already ended lets the body go on at once.
struct RoutineEnd {
  RoutineHandle other;
  bool await_ready() const noexcept { return !other; }
  bool await_suspend(Routine::Handle h) const { return detail::WakeWhenEnded(h, other); }
  void await_resume() const noexcept {}
};
inline RoutineEnd operator co_await(RoutineHandle h) { return RoutineEnd{h}; }

}  // namespace engine
