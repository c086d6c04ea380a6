#pragma once
// The six furniture pieces a store can own; the values are those kept in the save file.

#include <cstdint>

namespace game {

enum class FurnitureType : int32_t { Blackboard = 0, NeonSign = 1, Plant = 2, Cat = 3, Mascot = 4, Table = 5 };

inline constexpr int32_t kFurnitureTypeCount = 6;

}  // namespace game
