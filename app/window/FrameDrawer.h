#pragma once
// Draws one whole frame of a world with OpenGL ES into the bound framebuffer: the
// letterbox bars, the lit scene, the interface, the floating joystick, the cursor
// image, the banner and full-screen ad cards, and the pause overlay. The window and
// the screenshot use the same drawer, so a picture shows what a player sees. It
// takes the world as const: drawing never changes the game.

#include <memory>
#include <string>

#include "app/window/InterfaceDrawer.h"
#include "app/window/Letterbox.h"
#include "app/window/SceneOverlay.h"
#include "app/window/TextCache.h"
#include "app/window/gl/Canvas2D.h"
#include "app/window/gl/SceneRenderer.h"

namespace engine {
class World;
}

namespace app {

enum class PauseOverlay { Hidden, Shown };

class FrameDrawer {
 public:
  // Nothing (and the cause) when its programs do not build; the GL context must be current.
  static std::unique_ptr<FrameDrawer> Create(std::unique_ptr<TextCache> text, std::string& error);
  explicit FrameDrawer(std::unique_ptr<TextCache> text) : _text(std::move(text)) {}

  // The game area is `area` inside an output of outputWidth x outputHeight pixels.
  void Draw(const engine::World& world, const Letterbox& area, int outputWidth, int outputHeight, PauseOverlay pause);

  TextCache& text() { return *_text; }
  Canvas2D& canvas() { return _canvas; }

 private:
  void DrawJoystick(const engine::World& world, Painter& painter);
  void DrawCursor(const engine::World& world, Painter& painter);
  void DrawBanner(const engine::World& world, Painter& painter);
  void DrawAdCard(const engine::World& world, Painter& painter);
  void DrawPaused(Painter& painter);

  std::unique_ptr<TextCache> _text;
  Canvas2D _canvas;
  SceneRenderer _scene;
  SceneOverlay _overlay;
  InterfaceDrawer _interfaceDrawer;
};

}  // namespace app
