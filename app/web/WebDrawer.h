#pragma once
// What paints a frame of the game onto the page's canvas. The browser loop calls it
// once per animation frame with the game area laid out in the canvas; the canvas holds
// a WebGL 2 context (OpenGL ES 3.0), so the OpenGL ES renderer plugs in here.

#include "app/window/Letterbox.h"

namespace engine {
class World;
}

namespace app {

class WebDrawer {
 public:
  virtual ~WebDrawer() = default;
  // The game area is `area` inside a canvas of outputWidth x outputHeight pixels; a paused
  // game (Esc) shows that it is paused. It never changes the game.
  virtual void Draw(engine::World& world, const Letterbox& area, int outputWidth, int outputHeight,
                    bool pauseShown) = 0;
};

}  // namespace app
