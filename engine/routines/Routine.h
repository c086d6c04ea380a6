#pragma once
// A routine: a coroutine that a component starts and the World resumes across
// frames. Its body waits with co_await on the waits of Waits.h, on a tween, on a
// started routine's handle, or on a freshly made Routine, which then runs inline.
//
//   Routine Shake(float seconds) {
//     co_await Wait(seconds);
//     co_await Settle();  // a temporary: the awaiting routine takes it over
//   }

#include <cstdint>
#include <utility>

#include "engine/routines/Coroutine.h"

namespace engine {

struct RoutineState;
class RoutineScheduler;

// Names a started routine; stays safe to use after the routine ends.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    // The started routine this frame runs in, copied into every nested frame so a
    // wait reaches its scheduler without a trip through the routine's record.
    RoutineState* state = nullptr;
    RoutineScheduler* scheduler = nullptr;
    uint32_t serial = 0;
    uint32_t slot = 0;
    std::coroutine_handle<promise_type> continuation;  // the awaiting routine, when nested
    std::coroutine_handle<promise_type> awaiting;      // the nested routine this frame owns while it runs

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    // Destroying a frame destroys the nested frame it awaits, so stopping a routine
    // anywhere in a chain frees the whole chain once.
    ~promise_type() {
      if (awaiting) awaiting.destroy();
    }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    // Logs the exception with the owner's name and stops the started routine; the game goes on.
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  // Runs a nested routine inline, in the same started routine, and resumes the
  // awaiting body when it finishes (symmetric transfer: no stack growth). The
  // awaiting frame owns the nested one from the moment it is awaited.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
    // A child that was never resumed (already done or empty) is freed here.
    ~NestedAwaiter() {
      if (child) child.destroy();
    }
    NestedAwaiter(Handle h) noexcept : child(h) {}
    NestedAwaiter(const NestedAwaiter&) = delete;
    NestedAwaiter& operator=(const NestedAwaiter&) = delete;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      _handle = std::exchange(o._handle, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(_handle); }
  bool done() const { return !_handle || _handle.done(); }

  // Only a temporary can be awaited (`co_await Child();`): a Routine kept in a
  // variable would own a frame that the scheduler resumes.
  NestedAwaiter operator co_await() && noexcept { return NestedAwaiter(std::exchange(_handle, {})); }
  void operator co_await() & = delete;

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : _handle(h) {}
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

}  // namespace engine
