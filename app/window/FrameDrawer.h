#pragma once
// Draws one whole frame of a world into an SDL renderer: the letterbox bars, the
// scene, the interface, the floating joystick, the cursor image, the banner and
// full-screen ad cards, and the pause overlay. The window and the screenshot use
// the same drawer, so a picture shows what a player sees. It never changes the game.

#include <SDL.h>

#include <memory>

#include "app/window/InterfaceDrawer.h"
#include "app/window/Letterbox.h"
#include "app/window/SdlHandles.h"
#include "app/window/TextCache.h"
#include "app/window/WorldDrawer.h"

namespace engine {
class World;
}

namespace app {

enum class PauseOverlay { Hidden, Shown };

class FrameDrawer {
 public:
  explicit FrameDrawer(std::unique_ptr<TextCache> text) : _text(std::move(text)) {}

  // The game area is `area` inside an output of outputWidth x outputHeight pixels.
  void Draw(engine::World& world, SDL_Renderer* renderer, const Letterbox& area, int outputWidth, int outputHeight,
            PauseOverlay pause);

  TextCache& text() { return *_text; }

 private:
  void DrawJoystick(engine::World& world, Painter& painter);
  void DrawCursor(engine::World& world, Painter& painter);
  void DrawBanner(engine::World& world, Painter& painter);
  void DrawAdCard(engine::World& world, Painter& painter);
  void DrawPaused(Painter& painter);

  std::unique_ptr<TextCache> _text;
  TextureHandle _softDisc;  // made for the renderer it was first drawn with
  SDL_Renderer* _softDiscRenderer = nullptr;
  WorldDrawer _worldDrawer;
  InterfaceDrawer _interfaceDrawer;
};

}  // namespace app
