/*
 * Keeps the fill amount within 0..1 and cuts the screen rect down to the filled part for
 * horizontal and vertical fills.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  if (std::isnan(amount)) {
    world().log().LogWarning("Image '" + sceneObject().name + "': fill amount is not a number; kept " +
                             std::to_string(_fillAmount));
    return;
  }
  _fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
}

Rect Image::filledScreenRect() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->screenRect();
  if (type != ImageType::Filled) return r;
  if (fillMethod == FillMethod::Horizontal) {
    const float w = r.width * _fillAmount;
    // Keeps the right edge in place: with x 10, width 200 and amount 0.25, w is 50 and x becomes
    // 160, so the edge stays at 210.
    if (fillOrigin == FillOrigin::Right) r.x += r.width - w;
    r.width = w;
  } else if (fillMethod == FillMethod::Vertical) {
    const float h = r.height * _fillAmount;
    // Here y is the bottom edge, so a fill from the top has to raise it by the height cut away.
    if (fillOrigin == FillOrigin::Top) r.y += r.height - h;
    r.height = h;
  }
  return r;
}

}  // namespace engine
