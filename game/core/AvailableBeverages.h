#pragma once
// The three beverages and their fruit kinds. The same index picks a fruit kind, a
// basket, a tank, an order's beverage, a save counter and a per-level table.

#include <cstdint>

namespace game {

enum class AvailableBeverages : int32_t { Lemonade = 0, Strawberry = 1, OrangeJuice = 2 };
inline constexpr int32_t kBeverageCount = 3;

}  // namespace game
