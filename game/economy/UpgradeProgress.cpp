/*
 * Turns a tank's level into a slider position and a number of filled stars, and pops up a text
 * when a star is gained. The call made while firstRun is set also lays out the row and stores its
 * height and depth, which Row hands to the later ones. That call shows no pop-up, so stars already
 * earned by then are not announced as new.
 */
#include "game/economy/UpgradeProgress.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace game {

StarRow UpgradeProgress::Row() const {
  StarRow row;
  for (const TankUpgradeVisualTypes& star : _tankUpgradeVisualTypes) row.stars.push_back(star.starToFulfill);
  row.offsetBetweenStars = offsetBetweenStars;
  row.fillDuration = fillDuration;
  row.y = constantY;
  row.z = constantZ;
  return row;
}

void UpgradeProgress::AdjustProgress(int32_t currentLevel) {
  // At least 1, as it is a divisor below.
  const int32_t perStar = std::max(1, levelCountToGetAStar);
  const int32_t level = std::max(0, currentLevel);
  StarRow row = Row();
  if (firstRun) {
    if (biggerTankPop) {
      if (auto* rect = biggerTankPop->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0.0f, 0.0f};
      biggerTankText = biggerTankPop->GetComponentInChildren<engine::Label>(true);
    }
    row.ShowOutlines(!isStarsProgressive);
    row.TakeRowHeightFromFirst();
    constantY = row.y;
    constantZ = row.z;
    if (!isStarsProgressive) row.LayOutConstant();
  }
  // With 5 levels per star, level 13 puts the slider at 3/5 and earns 2 stars; level 15 puts it
  // back to 0 and earns the third.
  if (progressSlider) progressSlider->SetValue(static_cast<float>(level % perStar) / static_cast<float>(perStar));

  const int32_t previous = starCount;
  const int32_t earned = std::clamp(level / perStar, 0, row.count());
  starCount = earned;
  if (isStarsProgressive)
    row.FillProgressive(earned);
  else
    row.FillFirst(earned);
  if (earned > previous && !firstRun) PopUp(earned);
  firstRun = false;
}

// The earned count is at least 1 here, because it has just exceeded an earlier clamped count, so
// earned - 1 is a valid index. A jump of two stars shows the text of the last one.
void UpgradeProgress::PopUp(int32_t earned) {
  if (biggerTankText) biggerTankText->text = _tankUpgradeVisualTypes[static_cast<size_t>(earned - 1)].textToDisplay;
  auto* rect = biggerTankPop ? biggerTankPop->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  const float downTime = biggernTankPopDownTime;
  const engine::Ease downEase = biggerTankPopDownEase;
  engine::UiTweens::AnchorPosY(*rect, kPopUpHeight, biggernTankPopUpTime)
      .SetEase(biggerTankPopUpEase)
      .OnComplete(
          [rect, downTime, downEase] { engine::UiTweens::AnchorPosY(*rect, 0.0f, downTime).SetEase(downEase); });
}

}  // namespace game
