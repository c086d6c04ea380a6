/*
 * Plays the level-complete screen as a chain of routines. Awake hides the banner and stores
 * invisible crystals, so it has to run before SetAndShowScore, which opens the screen to presses
 * and starts Appear. Appear waits in turn for the fade-in, the level score, the banner and the
 * total, while CrystalStream runs beside the total's count. The canvas group's interactable flag,
 * set on showing and cleared on the first press, decides whether the next button acts.
 */
#include "game/ui/WinCanvasController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventManager.h"
#include "game/core/SaturatingMath.h"

namespace game {

namespace {

// Nearest whole number, halves to the even one (6.5 gives 6, 7.5 gives 8).
int32_t RoundHalfEven(float value) { return SaturatingToInt(std::nearbyint(value)); }

// A duration of zero or less counts as finished, which avoids the division and lets a count land
// in one step.
float Progress(float timer, float duration) {
  return duration > 0.0f ? std::clamp(timer / duration, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void WinCanvasController::Awake() {
  if (highScoreCanvasGroup) highScoreCanvasGroup->SetAlpha(0.0f);
  if (achievedScoreText) achievedScoreText->text = "0";
  if (!crystalPrefab) return;
  for (int32_t i = 0; i < crystalCount; ++i) {
    engine::SceneObject& made = world().Instantiate(*crystalPrefab, &transform());
    auto* image = made.GetComponent<engine::Image>();
    if (!image) {
      world().log().LogWarning("WinCanvasController: the crystal template makes no image");
      world().Destroy(made);
      // The same template would fail for the remaining crystals too, so no more are tried.
      break;
    }
    image->SetAlpha(0.0f);
    made.SetActive(false);
    _crystals.push_back(image);
  }
}

void WinCanvasController::SetAlpha(float alpha) {
  if (winCanvasGroup) winCanvasGroup->SetAlpha(alpha);
}

void WinCanvasController::SetAndShowScore(int32_t scoreAchieved, int32_t totalScore, bool isHighScore) {
  if (winCanvasGroup) {
    // Until now the screen was clear and let presses through to the game.
    winCanvasGroup->interactable = true;
    winCanvasGroup->blocksRaycasts = true;
  }
  StartRoutine(Appear(scoreAchieved, totalScore, isHighScore));
}

engine::Routine WinCanvasController::Appear(int32_t scoreAchieved, int32_t totalScore, bool isHighScore) {
  if (winCanvasGroup) co_await engine::UiTweens::Fade(*winCanvasGroup, 1.0f, winCanvasFadeInDuration);
  co_await CountLevelScore(scoreAchieved);
  if (isHighScore && highScoreCanvasGroup)
    co_await engine::UiTweens::Fade(*highScoreCanvasGroup, 1.0f, highScoreFadeInDuration);
  // The start is held at zero but the end is not: a total of -5 with a score of 20 counts from 0
  // to 15.
  co_await CountTotal(std::max(totalScore, 0), totalScore + scoreAchieved);
}

engine::Routine WinCanvasController::CountLevelScore(int32_t target) {
  int32_t value = 0;
  float timer = 0.0f;
  // Ends on the value, not the time: with a target of 10, half the duration shows 5. A target of 0
  // or less skips the loop, and the label keeps its text.
  while (value < target) {
    value = RoundHalfEven(Progress(timer, achievedScoreLerpDuration) * static_cast<float>(target));
    if (achievedScoreText) achievedScoreText->text = std::to_string(value);
    timer += world().time().deltaTime();
    co_await engine::NextFrame();
  }
}

engine::Routine WinCanvasController::CountTotal(int32_t from, int32_t to) {
  StartRoutine(CrystalStream());
  // By default 0.2 + 0.2 = 0.4 s, the moment the first crystal leaves its place.
  co_await engine::Wait(static_cast<double>(crystalMoveToTargetDelay) + crystalWaitForAlphaDuration);
  if (currencyPanel)
    engine::UiTweens::Scale(*currencyPanel, totalScoreUpScale, totalScoreUpScaleTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(totalScoreUpScaleLoopCount, engine::LoopType::Yoyo);
  // Starting below from makes a level score of 0 still write the total: from 40 to 40, the first
  // pass shows 40 and ends.
  int32_t value = 0;
  float timer = 0.0f;
  while (value < to) {
    const float t = Progress(timer, totalScoreLerpDuration);
    value = RoundHalfEven(static_cast<float>(from) + static_cast<float>(to - from) * t);
    if (totalScoreText) totalScoreText->text = std::to_string(value);
    timer += world().time().deltaTime();
    co_await engine::NextFrame();
  }
}

engine::Routine WinCanvasController::CrystalStream() {
  for (engine::Image* crystal : _crystals) crystal->sceneObject().SetActive(true);
  for (engine::Image* crystal : _crystals) {
    FlyCrystal(*crystal);
    co_await engine::Wait(crystalInterval);
  }
}

engine::Sequence WinCanvasController::FlyCrystal(engine::Image& crystal) {
  engine::SceneObject& object = crystal.sceneObject();
  auto* rect = object.GetComponent<engine::RectTransform>();
  engine::Sequence flight = engine::Tweens::NewSequence(world()).SetTarget(object);
  flight.Append(engine::UiTweens::Fade(crystal, 1.0f, crystalWaitForAlphaDuration));
  flight.AppendInterval(crystalMoveToTargetDelay);
  if (rect && crystalTarget) {
    // The target's place on the screen, as an anchored position of the crystal.
    const engine::Canvas* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Dividing by the scale turns a screen distance into canvas units: 300 at scale 2 moves the
    // crystal by 150.
    const engine::Vector2 offset = (crystalTarget->screenPivot() - rect->screenPivot()) / scale;
    flight.Append(engine::UiTweens::AnchorPos(*rect, rect->anchoredPosition + offset, crystalTweenTime)
                      .SetEase(engine::Ease::OutCubic));
  } else {
    // Keeps the flight's length the same without a move, so the fade-out still meets its end.
    flight.AppendInterval(crystalTweenTime);
  }
  // By default 1.0 s, so the fade-out starts at 0.85 s, over the tail of the move, and both end
  // together.
  const float end = crystalWaitForAlphaDuration + crystalMoveToTargetDelay + crystalTweenTime;
  flight.Insert(std::max(0.0f, end - crystalEndToFadeOutTime),
                engine::UiTweens::Fade(crystal, 0.0f, crystalEndToFadeOutTime));
  flight.OnComplete([&object] { object.SetActive(false); });
  return flight;
}

void WinCanvasController::OnNextClicked() {
  if (!winCanvasGroup || !winCanvasGroup->interactable) return;
  // Cleared before the event goes out, so a press made while its handlers run already stops at the
  // check above.
  winCanvasGroup->interactable = false;
  world().system<EventManager>().OnNextClicked();
}

}  // namespace game
