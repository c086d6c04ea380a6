/*
 * Rebuilds the star row from this component's fields on each call, keeps the height and depth
 * taken from the first outline, then fills the clamped count in whichever layout is set.
 */
#include "game/economy/PurchaseProgress.h"

#include <algorithm>

#include "game/economy/StarRow.h"

namespace game {

void PurchaseProgress::AdjustStars(int32_t starCount) {
  StarRow row{starToFill, offsetBetweenStars, fillDuration, _constantY, _constantZ};
  row.TakeRowHeightFromFirst();
  _constantY = row.y;
  _constantZ = row.z;
  row.ShowOutlines(!isStarsProgressive);
  if (!isStarsProgressive) row.LayOutConstant();
  const int32_t earned = std::clamp(starCount, 0, row.count());
  if (isStarsProgressive)
    row.FillProgressive(earned);
  else
    row.FillFirst(earned);
}

}  // namespace game
