#include "game/core/LevelSequenceData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/DebugLog.h"
#include "engine/core/Random.h"

namespace game {

std::string LevelSequenceData::ToJson() const {
  nlohmann::json j;
  j["levelSequence"] = levelSequence;
  return j.dump();
}

namespace {

// Reads the level numbers straight off the parser, without building the document:
// the file is a thousand numbers and this runs at every start-up. It accepts
// exactly what the document would: an object whose "levelSequence" (the last one,
// if the key repeats) is an array of integers.
class LevelSequenceReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::vector<int32_t> levels;
  bool found = false;
  bool rootIsObject = false;
  bool bad = false;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t v) override { return Integer(static_cast<int32_t>(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Integer(static_cast<int32_t>(v)); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    if (_depth == 0) rootIsObject = true;
    return Open();
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override {
    if (_depth == 1 && _atSequence) {
      found = true;
      bad = false;
      levels.clear();
      _inSequence = true;
    } else if (_inSequence && _depth == 2) {
      bad = true;  // a nested array in place of a level number
    }
    return Open();
  }
  bool end_array() override {
    if (_inSequence && _depth == 2) _inSequence = false;
    return Close();
  }
  bool key(string_t& k) override {
    if (_depth == 1) _atSequence = k == "levelSequence";
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  bool Open() {
    if (_inSequence && _depth == 2) bad = true;  // an object in place of a level number
    if (_depth == 1 && _atSequence && !_inSequence) found = false;  // the key holds something else now
    ++_depth;
    return true;
  }
  bool Close() {
    --_depth;
    return true;
  }
  bool Value() {
    if (_inSequence && _depth == 2) bad = true;
    if (_depth == 1 && _atSequence) found = false;  // the key holds a plain value
    return true;
  }
  bool Integer(int32_t v) {
    if (_inSequence && _depth == 2) {
      levels.push_back(v);
      return true;
    }
    return Value();
  }

  int _depth = 0;
  bool _atSequence = false;  // the last key seen at the top level is "levelSequence"
  bool _inSequence = false;  // inside its array (at depth 2)
};

// The form ToJson writes, {"levelSequence":[1,2,...]} with no spaces and short
// numbers, read directly; anything else (or nothing) goes to the full parser.
std::optional<std::vector<int32_t>> ReadCompact(std::string_view text) {
  constexpr std::string_view kHead = R"({"levelSequence":[)";
  if (!text.starts_with(kHead)) return std::nullopt;
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' || text.back() == '\t'))
    text.remove_suffix(1);
  if (!text.ends_with("]}")) return std::nullopt;
  text = text.substr(kHead.size(), text.size() - kHead.size() - 2);
  std::vector<int32_t> levels;
  levels.reserve(text.size() / 2 + 1);
  size_t i = 0;
  while (i < text.size()) {
    const bool negative = text[i] == '-';
    if (negative) ++i;
    const size_t first = i;
    int32_t value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - first < 9) value = value * 10 + (text[i++] - '0');
    const size_t digits = i - first;
    if (digits == 0 || (digits > 1 && text[first] == '0')) return std::nullopt;
    levels.push_back(negative ? -value : value);
    if (i == text.size()) break;
    if (text[i] != ',' || i + 1 == text.size()) return std::nullopt;  // a long number, a fraction, a stray
    ++i;
  }
  return levels;
}

}  // namespace

std::optional<LevelSequenceData> LevelSequenceData::FromJson(const std::string& text) {
  if (auto levels = ReadCompact(text)) return LevelSequenceData{std::move(*levels)};
  LevelSequenceReader reader;
  if (!nlohmann::json::sax_parse(text, &reader) || !reader.rootIsObject || !reader.found || reader.bad)
    return std::nullopt;
  return LevelSequenceData{std::move(reader.levels)};
}

std::vector<int32_t> GenerateLevelSequence(int32_t levelCount, engine::Random& random, engine::DebugLog& log) {
  std::vector<int32_t> sequence(kLevelSequenceLength, 0);
  int32_t i = 0;
  if (levelCount >= 1) {
    for (; i < levelCount && i < kLevelSequenceLength; ++i) sequence[static_cast<size_t>(i)] = i + 1;
    int32_t previous = levelCount;
    const int32_t passes = kLevelSequenceLength / levelCount;
    for (int32_t pass = 0; pass < passes; ++pass) {
      std::vector<int32_t> used;
      for (int32_t pick = 0; pick < levelCount; ++pick) {
        if (i >= kLevelSequenceLength) continue;
        int32_t c = random.Range(1, levelCount + 1);
        while (levelCount != 1 && (std::find(used.begin(), used.end(), c) != used.end() || c == previous))
          c = random.Range(1, levelCount + 1);
        used.push_back(c);
        sequence[static_cast<size_t>(i)] = c;
        previous = c;
        ++i;
      }
    }
  }
  log.Log("Level sequence filled " + std::to_string(i) + " entries");
  return sequence;
}

}  // namespace game
