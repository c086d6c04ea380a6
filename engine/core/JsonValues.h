#pragma once
// Reading JSON from files that anyone may have edited: a parse that never throws
// and names where the text went wrong, and whole numbers however they are written.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonParse {
  nlohmann::json value;  // discarded when the text is not JSON
  bool ok = false;
  // When not ok: what is wrong (short enough for one line), and the key path of the
  // value being read when it went wrong ("lemonadeLevels[0].price"; "" at the top).
  std::string error;
  std::string keyPath;
};

// Any text, however broken, deep or large, gives a JsonParse; nothing is thrown.
JsonParse ParseJson(std::string_view text);

// A JSON number that holds a whole value within 32 bits: 7, 7.0 or 7e0, not 7.5,
// 1e10 or "7".
std::optional<int32_t> ToInt32(const nlohmann::json& value);

// A short description of a value for a log line, however large or deep the value
// ("an array of 3 values", "the text \"abc...\"", "12.5"); never recursive.
std::string DescribeJson(const nlohmann::json& value);

}  // namespace engine
