#pragma once
// The level-complete screen: fades in, counts the level's score up from zero,
// shows a high-score banner when there is one, sends crystals flying to the coin
// panel while it pulses, counts the total up, and moves on to the next level
// through its next button (once).

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class WinCanvasController : public engine::Component {
 public:
  float winCanvasFadeInDuration = 0.6f;
  float highScoreFadeInDuration = 0.4f;
  float achievedScoreLerpDuration = 1.1f;
  float totalScoreUpScale = 1.2f;
  int32_t totalScoreUpScaleLoopCount = 6;  // pulse halves: there and back count two
  float totalScoreUpScaleTime = 0.25f;
  float totalScoreLerpDuration = 1.0f;
  int32_t crystalCount = 0;
  float crystalTweenTime = 0.6f;
  float crystalInterval = 0.08f;
  float crystalMoveToTargetDelay = 0.2f;
  float crystalWaitForAlphaDuration = 0.2f;
  float crystalEndToFadeOutTime = 0.15f;
  engine::RectTransform* crystalTarget = nullptr;
  engine::RectTransform* currencyPanel = nullptr;
  engine::Label* totalScoreText = nullptr;
  engine::Label* achievedScoreText = nullptr;
  // Builds one crystal: an image at its starting place on the screen.
  const engine::Template* crystalPrefab = nullptr;
  engine::CanvasGroup* winCanvasGroup = nullptr;
  engine::CanvasGroup* highScoreCanvasGroup = nullptr;

  void Awake() override;

  // Starts the appearance. The total counts from totalScore up to
  // totalScore + scoreAchieved (from 0 when totalScore is below 0).
  void SetAndShowScore(int32_t scoreAchieved, int32_t totalScore, bool isHighScore);
  void SetAlpha(float alpha);
  // Bound to the next button; only the first press moves on.
  void OnNextClicked();

  const std::vector<engine::Image*>& crystals() const { return _crystals; }

 private:
  engine::Routine Appear(int32_t scoreAchieved, int32_t totalScore, bool isHighScore);
  engine::Routine CountLevelScore(int32_t target);
  engine::Routine CountTotal(int32_t from, int32_t to);
  engine::Routine CrystalStream();
  engine::Sequence FlyCrystal(engine::Image& crystal);

  std::vector<engine::Image*> _crystals;
};

}  // namespace game
