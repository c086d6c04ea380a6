#include "game/core/LevelSequenceData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/DebugLog.h"
#include "engine/core/Random.h"

namespace game {

std::string LevelSequenceData::ToJson() const {
  nlohmann::json j;
  j["levelSequence"] = levelSequence;
  return j.dump();
}

std::optional<LevelSequenceData> LevelSequenceData::FromJson(const std::string& text) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object() || !j.contains("levelSequence") || !j["levelSequence"].is_array()) return std::nullopt;
  LevelSequenceData data;
  for (const auto& entry : j["levelSequence"]) {
    if (!entry.is_number_integer()) return std::nullopt;
    data.levelSequence.push_back(entry.get<int32_t>());
  }
  return data;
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
