#pragma once
// What a routine can wait for: seconds of game time, the next frame, the end of
// the frame, the next fixed step, a condition, or a started routine's end.

#include <coroutine>
#include <functional>

#include "engine/routines/Routine.h"

namespace engine {

class RoutineScheduler;

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, FixedStep, Until };

namespace detail {
// Registers the wait on the started routine that owns the suspending frame.
void RegisterWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate);
RoutineScheduler* SchedulerOf(Routine::Handle h);
bool IsRunning(const RoutineScheduler& scheduler, RoutineHandle routine);
}  // namespace detail

// Resumes in the update phase of the first frame at which at least `seconds`
// game seconds have passed since the wait began (never in the same frame).
struct Wait {
  explicit Wait(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, WaitKind::Seconds, seconds, {}); }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, WaitKind::NextFrame, 0, {}); }
  void await_resume() const noexcept {}
};

// Resumes after the frame's late update (and after drawing in the window).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, WaitKind::EndOfFrame, 0, {}); }
  void await_resume() const noexcept {}
};

// Resumes after the FixedUpdate pass of the next fixed step, before physics moves.
struct FixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, WaitKind::FixedStep, 0, {}); }
  void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; otherwise it is tested in
// the update phase of each later frame.
struct Until {
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  // The condition moves to the scheduler, leaving this awaiter empty: g++ 12 destroys
  // a temporary awaiter twice when a routine suspended on it is stopped, which is
  // only harmless while the awaiter owns nothing.
  void await_suspend(Routine::Handle h) { detail::RegisterWait(h, WaitKind::Until, 0, std::move(predicate)); }
  void await_resume() const noexcept {}
};

// co_await on a started routine's handle waits until that routine ends; one
// that has already ended lets the body go on at once.
struct RoutineEnd {
  RoutineHandle other;
  bool await_ready() const noexcept { return !other; }
  bool await_suspend(Routine::Handle h) const {
    RoutineScheduler* scheduler = detail::SchedulerOf(h);
    if (!detail::IsRunning(*scheduler, other)) return false;
    const RoutineHandle target = other;
    detail::RegisterWait(h, WaitKind::Until, 0, [scheduler, target] { return !detail::IsRunning(*scheduler, target); });
    return true;
  }
  void await_resume() const noexcept {}
};
inline RoutineEnd operator co_await(RoutineHandle h) { return RoutineEnd{h}; }

}  // namespace engine
