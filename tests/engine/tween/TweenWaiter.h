#pragma once
// A component whose routine awaits a tween or a sequence and notes the frame it resumed on.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/routines/Waits.h"

namespace testing_support {

class TweenWaiter : public engine::Component {
 public:
  uint64_t resumedOnFrame = 0;
  template <class Handle>
  engine::Routine WaitFor(Handle handle) {
    co_await handle;
    resumedOnFrame = world().time().frameCount();
  }
};

}  // namespace testing_support
