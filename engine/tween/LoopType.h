#pragma once
// How a looping tween begins each new cycle: from its start again, or by playing
// the last cycle backwards (there and back).

namespace engine {

enum class LoopType { Restart, Yoyo };

}  // namespace engine
