#pragma once
// The three beverages, which are also the three fruit kinds: the same index picks a
// fruit, a basket, a tank, an order's beverage, a save counter and a per-level table.

#include <cstdint>

namespace game {

enum class AvailableBeverages : int32_t { Lemonade = 0, Strawberry = 1, OrangeJuice = 2 };

inline constexpr int32_t kBeverageCount = 3;

inline constexpr int32_t BeverageIndex(AvailableBeverages beverage) { return static_cast<int32_t>(beverage); }

}  // namespace game
