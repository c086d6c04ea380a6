#pragma once
// Sums of coins and counters that stop at the largest (or smallest) value an int holds
// instead of wrapping round, and float amounts turned into ints the same way: a
// balance, a price or a lifetime count never turns negative by growing.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

inline int32_t SaturatingAdd(int32_t a, int64_t b) {
  const int64_t sum = static_cast<int64_t>(a) + std::clamp<int64_t>(b, INT32_MIN * int64_t{2}, INT32_MAX * int64_t{2});
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// A float amount (a price times a factor, a rounded score) as an int: beyond the
// range it is the nearest end of it, and something that is no number is 0.
inline int32_t SaturatingToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace game
