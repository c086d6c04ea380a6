#pragma once
// The texture behind soft shadows: a black disc whose alpha falls linearly from
// the centre to nothing at the rim, so a stretched copy of it is a soft shadow for
// the cost of one rectangle. Black, so drawing needs no colour modulation, which
// the software renderer pays for on every pixel.

#include <SDL.h>

#include "app/window/SdlHandles.h"

namespace app {

class SoftDisc {
 public:
  static constexpr int kSize = 128;

  // Nothing when the renderer cannot make the texture (soft ellipses are then left out).
  static TextureHandle Make(SDL_Renderer* renderer);
};

}  // namespace app
