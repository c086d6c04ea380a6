/*
 * Turns text into JSON values and JSON values into whole numbers or short descriptions. ParseJson
 * parses once to build the value; only on failure does it run the text again through
 * KeyPathTracker, whose stack of open objects and arrays is left as it stood at the error and
 * becomes the key path. Quoted text and messages are cut with BoundedText to keep log lines short.
 */
#include "engine/core/JsonValues.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/DebugLog.h"

namespace engine {

namespace {

constexpr size_t kErrorChars = 240;
constexpr size_t kQuotedChars = 40;
constexpr size_t kPathChars = 120;

// Follows a parse through the text only to know, when it fails, which value it was in.
class KeyPathTracker final : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Values are dropped; returning true keeps the parse going.
  bool null() override { return Completed(); }
  bool boolean(bool) override { return Completed(); }
  bool number_integer(number_integer_t) override { return Completed(); }
  bool number_unsigned(number_unsigned_t) override { return Completed(); }
  bool number_float(number_float_t, const string_t&) override { return Completed(); }
  bool string(string_t&) override { return Completed(); }
  bool binary(binary_t&) override { return Completed(); }
  bool start_object(std::size_t) override {
    _levels.push_back({false, {}, 0});
    return true;
  }
  bool key(string_t& key) override {
    // The key stays until the next one replaces it, so an error just after a value still names
    // that value's key.
    _levels.back().key = BoundedText(key, kQuotedChars);
    return true;
  }
  bool end_object() override {
    // The level goes first so that Completed counts the closed object in the array around it: in
    // [{"a":1}, x] the index is then 1 and the error at x gives "[1]".
    _levels.pop_back();
    return Completed();
  }
  bool start_array(std::size_t) override {
    _levels.push_back({true, {}, 0});
    return true;
  }
  bool end_array() override {
    _levels.pop_back();
    return Completed();
  }
  // Returning false ends the parse with _levels untouched, which Path relies on.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  // Cut after a few levels' worth of text: a path into a deep text can be as long as the text.
  std::string Path() const {
    std::string path;
    for (const Level& level : _levels) {
      // Tested before a level is added, so the path can pass kPathChars by one level's text.
      if (path.size() > kPathChars) return path + "...";
      if (level.array) {
        path += "[" + std::to_string(level.index) + "]";
      } else if (!level.key.empty()) {
        // An object whose first key is still unread adds nothing: text ending in {"a":[{ gives
        // "a[0]".
        if (!path.empty()) path += '.';
        path += level.key;
      }
    }
    return path;
  }

 private:
  struct Level {
    bool array;
    std::string key;
    size_t index;  // arrays: the element being read
  };
  bool Completed() {
    if (!_levels.empty() && _levels.back().array) ++_levels.back().index;
    return true;
  }
  std::vector<Level> _levels;
};

}  // namespace

JsonParse ParseJson(std::string_view text) {
  JsonParse result;
  try {
    result.value = nlohmann::json::parse(text);
    result.ok = true;
    return result;
  } catch (const nlohmann::json::exception& e) {
    result.error = BoundedText(e.what(), kErrorChars);
  }
  // A default value would be null, which is also what the valid text "null" gives; discarded tells
  // the two apart.
  result.value = nlohmann::json(nlohmann::json::value_t::discarded);
  KeyPathTracker tracker;
  try {
    nlohmann::json::sax_parse(text, &tracker);
  } catch (const nlohmann::json::exception&) {
  }
  result.keyPath = tracker.Path();
  return result;
}

std::optional<int32_t> ToInt32(const nlohmann::json& value) {
  constexpr auto kMin = std::numeric_limits<int32_t>::min();
  constexpr auto kMax = std::numeric_limits<int32_t>::max();
  // is_number_integer is true for unsigned numbers too, so they must be taken first:
  // 18446744073709551615 read as int64_t would become -1 and pass the range test.
  if (value.is_number_unsigned()) {
    const uint64_t n = value.get<uint64_t>();
    if (n > static_cast<uint64_t>(kMax)) return std::nullopt;
    return static_cast<int32_t>(n);
  }
  if (value.is_number_integer()) {
    const int64_t n = value.get<int64_t>();
    if (n < kMin || n > kMax) return std::nullopt;
    return static_cast<int32_t>(n);
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // The range is tested before the cast because converting a double outside int32_t is
    // undefined. 2147483648.0 is whole but one above kMax, so it is refused.
    if (!std::isfinite(d) || d != std::trunc(d) || d < kMin || d > kMax) return std::nullopt;
    return static_cast<int32_t>(d);
  }
  return std::nullopt;
}

std::string DescribeJson(const nlohmann::json& value) {
  // Arrays and objects are only counted, so the cost does not grow with their depth. Strings are
  // kept from dump, which throws on invalid UTF-8.
  switch (value.type()) {
    case nlohmann::json::value_t::array:
      return "an array of " + std::to_string(value.size()) + (value.size() == 1 ? " value" : " values");
    case nlohmann::json::value_t::object:
      return "an object of " + std::to_string(value.size()) + (value.size() == 1 ? " key" : " keys");
    case nlohmann::json::value_t::string:
      return "the text \"" + BoundedText(value.get_ref<const std::string&>(), kQuotedChars) + "\"";
    case nlohmann::json::value_t::binary:
      return "binary data";
    case nlohmann::json::value_t::discarded:
      return "nothing";
    default:
      return value.dump();  // a number, true, false or null: a few characters
  }
}

}  // namespace engine
