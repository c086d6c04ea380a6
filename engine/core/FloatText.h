#pragma once
// The shortest decimal text that reads back as the same float ("180", "0.015625").

#include <array>
#include <charconv>
#include <string>

namespace engine {

inline std::string FloatText(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace engine
