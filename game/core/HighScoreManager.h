#pragma once
// The game keeps no score: every level ends with 0 and no high score.

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

struct ScoreResult {
  int32_t score = 0;
  bool isHighScore = false;
};

class HighScoreManager : public engine::Component {
 public:
  ScoreResult CalculateScore(int32_t /*oldScore*/) const { return {}; }
};

}  // namespace game
