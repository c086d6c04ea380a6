#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "engine/core/FloatText.h"

// The printf-based text stands in for std::to_chars where the standard library has
// none for floats; saves and logs written there must read the same, byte for byte.

namespace {

template <class T>
std::string ToChars(T value) {
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

template <class T, class Bits>
void ExpectSameAsToChars(Bits bits) {
  const T value = std::bit_cast<T>(bits);
  if (!std::isfinite(value)) return;
  ASSERT_EQ(engine::float_text::PortableShortestText(value), ToChars(value)) << "bits " << bits;
}

TEST(FloatText, WritesTheShortestTextThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {180.0f, "180"},
      {0.015625f, "0.015625"},
      {0.1f, "0.1"},
      {-2.5f, "-2.5"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1e10f, "1e+10"},
      {1e-4f, "1e-04"},
      {123456790.0f, "123456792"},
      {1e-45f, "1e-45"},
      {3.4028235e38f, "3.4028235e+38"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::FloatText(c.value), c.text);
    EXPECT_EQ(engine::float_text::PortableShortestText(c.value), c.text);
  }
  EXPECT_EQ(engine::float_text::PortableShortestText(0.1), "0.1");
  EXPECT_EQ(engine::float_text::PortableShortestText(1e22), "1e+22");
}

// Powers of two are where the gap below a value is half the gap above it.
TEST(FloatText, PortableTextMatchesToCharsAtEveryPowerOfTwoAndItsNeighbours) {
  for (uint32_t exponent = 0; exponent < 256; ++exponent)
    for (uint32_t sign : {0u, 0x80000000u})
      for (uint32_t mantissa : {0u, 1u, 2u, 0x7fffffu, 0x7ffffeu})
        ExpectSameAsToChars<float>(sign | (exponent << 23) | mantissa);
  for (uint64_t exponent = 0; exponent < 2048; ++exponent)
    for (uint64_t mantissa : {uint64_t{0}, uint64_t{1}, (uint64_t{1} << 52) - 1})
      ExpectSameAsToChars<double>((exponent << 52) | mantissa);
}

TEST(FloatText, PortableTextMatchesToCharsOnRandomValues) {
  std::mt19937_64 bits(27);
  for (int i = 0; i < 200000; ++i) ExpectSameAsToChars<float>(static_cast<uint32_t>(bits()));
  for (int i = 0; i < 100000; ++i) ExpectSameAsToChars<double>(bits());
  // Values a game writes: amounts, positions and fractions of a few digits.
  std::uniform_int_distribution<int> amount(-2000000, 2000000);
  for (int i = 0; i < 100000; ++i) {
    const int n = amount(bits);
    for (float scale : {1.0f, 0.1f, 0.01f, 0.001f, 1.0f / 64}) {
      const float value = static_cast<float>(n) * scale;
      ASSERT_EQ(engine::float_text::PortableShortestText(value), ToChars(value)) << value;
    }
  }
}

}  // namespace
