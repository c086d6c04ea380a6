#pragma once
// Paints the game on the page's canvas with the OpenGL ES renderer in a WebGL 2
// context: the bars in the window's colour, the camera's background over the game
// area, the lit scene as the main camera sees it, and a dark veil while paused.

#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "app/web/WebDrawer.h"
#include "app/window/gl/Canvas2D.h"
#include "app/window/gl/SceneRenderer.h"

namespace app {

class SceneDrawer : public WebDrawer {
 public:
  // Nothing (and the cause in `error`) when the canvas gives no WebGL 2 context or a
  // program does not build in it.
  static std::unique_ptr<SceneDrawer> Open(const char* canvasSelector, std::string& error);
  explicit SceneDrawer(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) : _context(context) {}
  ~SceneDrawer() override;

  void Draw(engine::World& world, const Letterbox& area, int outputWidth, int outputHeight, bool pauseShown) override;

 private:
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context;
  // Made in the context, so they go before it.
  std::unique_ptr<SceneRenderer> _scene;
  std::unique_ptr<Canvas2D> _canvas;
};

}  // namespace app
