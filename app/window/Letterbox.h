#pragma once
// Where the portrait game area sits inside a window or picture: the largest
// rectangle of the game's aspect that fits, centred, with bars on the other
// sides. It also maps window pixels (origin top-left) to game pixels (origin
// bottom-left, as the pointer input and the cameras expect).

#include <optional>

#include "engine/core/Vector2.h"

namespace app {

class Letterbox {
 public:
  // The game's layouts are made for a 1080x1920 portrait screen.
  static constexpr float kPortraitAspect = 1080.0f / 1920.0f;

  // The area of the given aspect (width over height) that fits an output of w x h pixels.
  static Letterbox Fit(int outputWidth, int outputHeight, float aspect = kPortraitAspect);

  int x = 0;  // left edge in output pixels
  int y = 0;  // top edge in output pixels
  int width = 0;
  int height = 0;

  bool Contains(float windowX, float windowY) const;
  // The game pixel under a window pixel's centre; nothing outside the area.
  std::optional<engine::Vector2> ToGame(float windowX, float windowY) const;
  // As ToGame, but a point in the bars is pulled onto the area's edge (a drag that
  // leaves the area still moves and ends inside it).
  engine::Vector2 ToGameClamped(float windowX, float windowY) const;
  // Output pixel coordinates (top-left origin) of a game point.
  float OutputX(float gameX) const { return static_cast<float>(x) + gameX; }
  float OutputY(float gameY) const { return static_cast<float>(y + height) - gameY; }
};

}  // namespace app
