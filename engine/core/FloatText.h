#pragma once
// The shortest decimal text that reads back as the same float ("180", "0.015625"):
// the fewest significant digits that round-trip, written fixed ("1234.5", exact for
// whole numbers: "123456792") unless the scientific form ("1e+10") is shorter.
//
// A standard library without floating-point std::to_chars (the libc++ of the
// WebAssembly toolchain) gets the same text from PortableShortestText, which finds
// the digits with printf and strtod; the tests hold the two to the same output.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine {

namespace float_text {

template <class T>
T ReadBack(const char* text) {
  if constexpr (sizeof(T) == sizeof(float))
    return std::strtof(text, nullptr);
  else
    return std::strtod(text, nullptr);
}

// `digits` (no point) times ten to `exponent` as printf's "%e" writes it.
inline std::string Scientific(bool negative, const std::string& digits, int exponent) {
  std::string text = negative ? "-" : "";
  text += digits[0];
  if (digits.size() > 1) text += "." + digits.substr(1);
  text += exponent < 0 ? "e-" : "e+";
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

// The same number written without an exponent; whole numbers exactly, as "%.0f" does.
template <class T>
std::string Fixed(T value, bool negative, const std::string& digits, int exponent) {
  const int length = static_cast<int>(digits.size());
  if (exponent >= length - 1) {
    std::array<char, 400> whole{};
    std::snprintf(whole.data(), whole.size(), "%.0f", static_cast<double>(value));
    return whole.data();
  }
  std::string text = negative ? "-" : "";
  if (exponent < 0) return text + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  return text + digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<size_t>(exponent + 1));
}

// Splits printf's "-d.ddde+XX" into its digits and exponent.
inline void SplitScientific(const char* text, std::string& digits, int& exponent) {
  digits.clear();
  const char* at = text[0] == '-' ? text + 1 : text;
  for (; *at != 'e'; ++at)
    if (*at != '.') digits += *at;
  exponent = std::atoi(at + 1);
}

// One unit more in the last digit ("199" -> "2" with the exponent raised).
inline void RoundUpLastDigit(std::string& digits, int& exponent) {
  size_t at = digits.size();
  while (at > 0 && digits[at - 1] == '9') --at;
  if (at == 0) {
    digits = "1";
    ++exponent;
    return;
  }
  digits.resize(at);
  ++digits[at - 1];
}

template <class T>
std::string PortableShortestText(T value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  const bool negative = std::signbit(value);
  if (value == 0) return negative ? "-0" : "0";
  std::array<char, 64> buffer{};
  std::string digits;
  int exponent = 0;
  for (int precision = 1; precision <= std::numeric_limits<T>::max_digits10; ++precision) {
    std::snprintf(buffer.data(), buffer.size(), "%.*e", precision - 1, static_cast<double>(value));
    if (ReadBack<T>(buffer.data()) == value) {
      SplitScientific(buffer.data(), digits, exponent);
      break;
    }
    // Just above a power of two the gap below is half the gap above, so the nearest text
    // may fall short while the next one up still reads back.
    int binaryExponent = 0;
    if (std::fabs(std::frexp(value, &binaryExponent)) != static_cast<T>(0.5)) continue;
    SplitScientific(buffer.data(), digits, exponent);
    RoundUpLastDigit(digits, exponent);
    const std::string up = Scientific(negative, digits, exponent);
    if (ReadBack<T>(up.c_str()) == value) break;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const std::string scientific = Scientific(negative, digits, exponent);
  std::string fixed = Fixed(value, negative, digits, exponent);
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

template <class T>
std::string ShortestText(T value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
#else
  return PortableShortestText(value);
#endif
}

}  // namespace float_text

inline std::string FloatText(float value) { return float_text::ShortestText(value); }
// The same for a double: the fewest digits that read back as the same double.
inline std::string DoubleText(double value) { return float_text::ShortestText(value); }

}  // namespace engine
