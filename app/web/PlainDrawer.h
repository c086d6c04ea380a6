#pragma once
// The canvas before the game's renderer draws on it: the bars in the window's colour
// and the game area in plain sea blue (darker while paused), in the WebGL 2 context
// the renderer will use. The page's status line says what the game is doing meanwhile.

#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "app/web/WebDrawer.h"

namespace app {

class PlainDrawer : public WebDrawer {
 public:
  // Nothing (and the cause in `error`) when the canvas gives no WebGL 2 context.
  static std::unique_ptr<PlainDrawer> Open(const char* canvasSelector, std::string& error);
  explicit PlainDrawer(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) : _context(context) {}
  ~PlainDrawer() override;

  void Draw(engine::World& world, const Letterbox& area, int outputWidth, int outputHeight, bool pauseShown) override;

 private:
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context;
};

}  // namespace app
