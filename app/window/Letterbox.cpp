/*
 * Fits the game area into an output and converts output points, whose y runs down, to game points,
 * whose y runs up.
 */
#include "app/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace app {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight, float aspect) {
  Letterbox box;
  // Written as a negation so that a NaN aspect is refused too; the empty area that results
  // contains no point.
  if (outputWidth <= 0 || outputHeight <= 0 || !(aspect > 0.0f)) return box;
  const float w = static_cast<float>(outputWidth);
  const float h = static_cast<float>(outputHeight);
  // 1280x720 at 0.5625 is too wide: height stays 720, width becomes 405 and x 437.
  if (w / h > aspect) {
    box.height = outputHeight;
    box.width = std::max(1, static_cast<int>(std::lround(h * aspect)));
  } else {
    box.width = outputWidth;
    box.height = std::max(1, static_cast<int>(std::lround(w / aspect)));
  }
  box.x = (outputWidth - box.width) / 2;
  box.y = (outputHeight - box.height) / 2;
  return box;
}

bool Letterbox::Contains(float windowX, float windowY) const {
  // Right and bottom edges are exclusive.
  return windowX >= static_cast<float>(x) && windowX < static_cast<float>(x + width) &&
         windowY >= static_cast<float>(y) && windowY < static_cast<float>(y + height);
}

std::optional<engine::Vector2> Letterbox::ToGame(float windowX, float windowY) const {
  if (!Contains(windowX, windowY)) return std::nullopt;
  return ToGameClamped(windowX, windowY);
}

engine::Vector2 Letterbox::ToGameClamped(float windowX, float windowY) const {
  // The half moves to the pixel's centre.
  const float gx = windowX + 0.5f - static_cast<float>(x);
  const float gy = static_cast<float>(y + height) - (windowY + 0.5f);
  return {std::clamp(gx, 0.0f, static_cast<float>(width)), std::clamp(gy, 0.0f, static_cast<float>(height))};
}

}  // namespace app
