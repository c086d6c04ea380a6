#pragma once
// The level sequence: which unique level scene each level number plays once the
// numbers pass the count of unique levels. Stored as compact JSON with the one
// key "levelSequence".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class DebugLog;
class Random;
}  // namespace engine

namespace game {

struct LevelSequenceData {
  std::vector<int32_t> levelSequence;

  std::string ToJson() const;
  // Nothing when the text is not an object with an int array "levelSequence".
  static std::optional<LevelSequenceData> FromJson(const std::string& text);
};

inline constexpr int32_t kLevelSequenceLength = 1000;

// The unique levels first in order, then passes that are each a random
// permutation of all of them, no level ever following itself, cut at 1000 entries.
std::vector<int32_t> GenerateLevelSequence(int32_t levelCount, engine::Random& random, engine::DebugLog& log);

}  // namespace game
