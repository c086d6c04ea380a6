#pragma once
// What `co_await tween` (or a sequence) waits on: the routine is parked until the
// tween completes or is killed and resumes in that same frame, right after the
// tweens advance (or at once, if the tween has already ended).

#include <cstdint>

#include "engine/routines/Routine.h"

namespace engine {

class TweenManager;

struct TweenEnd {
  TweenManager* manager = nullptr;
  uint64_t handle = 0;
  bool await_ready() const noexcept;
  bool await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
