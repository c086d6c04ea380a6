#pragma once
// Included before every source of the web build: its libc++ has no floating-point
// std::from_chars. This reads a float the way the standard one does in its general
// format (an optional '-', digits with an optional point, an optional exponent, or
// "inf"/"nan"; no spaces, no '+', no hex), through strtof on the longest such prefix.

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  const char* at = first;
  if (at != last && *at == '-') ++at;
  const auto startsWith = [&](const char* word) {
    const size_t n = std::strlen(word);
    if (static_cast<size_t>(last - at) < n) return false;
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(at[i])) != word[i]) return false;
    return true;
  };
  const char* end = at;
  if (startsWith("infinity")) {
    end = at + 8;
  } else if (startsWith("inf")) {
    end = at + 3;
  } else if (startsWith("nan")) {
    end = at + 3;
  } else {
    bool digits = false;
    while (end != last && std::isdigit(static_cast<unsigned char>(*end))) ++end, digits = true;
    if (end != last && *end == '.') {
      ++end;
      while (end != last && std::isdigit(static_cast<unsigned char>(*end))) ++end, digits = true;
    }
    if (!digits) return {first, errc::invalid_argument};
    if (end != last && (*end == 'e' || *end == 'E')) {
      const char* exponent = end + 1;
      if (exponent != last && (*exponent == '-' || *exponent == '+')) ++exponent;
      if (exponent != last && std::isdigit(static_cast<unsigned char>(*exponent))) {
        while (exponent != last && std::isdigit(static_cast<unsigned char>(*exponent))) ++exponent;
        end = exponent;
      }
    }
  }
  const std::string text(first, end);
  errno = 0;
  const float read = std::strtof(text.c_str(), nullptr);
  if (errno == ERANGE) return {end, errc::result_out_of_range};
  value = read;
  return {end, errc{}};
}

}  // namespace std
