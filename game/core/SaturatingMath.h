#pragma once
// Sums of coins and counters that stop at the largest (or smallest) value an int holds
// instead of wrapping round: a balance or a lifetime count never turns negative by
// growing.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

inline int32_t SaturatingAdd(int32_t a, int64_t b) {
  const int64_t sum = static_cast<int64_t>(a) + std::clamp<int64_t>(b, INT32_MIN * int64_t{2}, INT32_MAX * int64_t{2});
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace game
