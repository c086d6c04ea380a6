#pragma once
// How a looping tween begins each new cycle: from its start again, or by playing
// the last cycle backwards (there and back).

#include <cstdint>

namespace engine {

enum class LoopType : uint8_t { Restart, Yoyo };

}  // namespace engine
