/*
 * Checks that sums and float conversions which leave the 32-bit range stop at its nearest end
 * instead of wrapping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/SaturatingMath.h"

namespace {

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();

TEST(SaturatingMath, SumsStopAtTheEndsOfTheIntRange) {
  struct Case {
    int32_t a;
    int64_t b;
    int32_t sum;
  };
  // kLeast is widened before it is negated, because 2147483648 does not fit in 32 bits; as a
  // 64-bit amount added to 0 it must stop at kMost.
  for (const Case& c : {Case{2, 3, 5}, Case{-5, 3, -2}, Case{kMost, 1, kMost}, Case{kMost - 1, 1, kMost},
                        Case{kLeast, -1, kLeast}, Case{0, -int64_t{kLeast}, kMost}, Case{5, INT64_MAX, kMost},
                        Case{-5, INT64_MIN, kLeast}})
    EXPECT_EQ(game::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(SaturatingMath, FloatAmountsBeyondTheRangeBecomeItsNearestEndAndNoNumberBecomesZero) {
  struct Case {
    double value;
    int32_t result;
  };
  // Fractions are cut towards zero, so -7.9 gives -7, and 2147483520 lies just inside the range
  // and must pass unchanged.
  for (const Case& c : {Case{7.9, 7}, Case{-7.9, -7}, Case{3e9, kMost}, Case{1e30, kMost}, Case{-1e30, kLeast},
                        Case{INFINITY, kMost}, Case{-INFINITY, kLeast}, Case{NAN, 0},
                        Case{2147483520.0, 2147483520}})
    EXPECT_EQ(game::SaturatingToInt(c.value), c.result) << c.value;
}

}  // namespace
