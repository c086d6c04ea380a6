/*
 * Paints with two clears and no shaders: the whole canvas for the bars, then the game area through
 * the scissor. Open creates the WebGL context and the drawer owns it until its destructor; the
 * world is not read.
 */
#include "app/web/PlainDrawer.h"

#include <GLES3/gl3.h>

namespace app {

std::unique_ptr<PlainDrawer> PlainDrawer::Open(const char* canvasSelector, std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;
  attributes.antialias = false;
  // Screenshots (and a test's pixel checks) read what was drawn last.
  attributes.preserveDrawingBuffer = true;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvasSelector, &attributes);
  // Emscripten reports failure as zero or a negative number, not as a null handle.
  if (context <= 0) {
    error = "this browser gives the page no WebGL 2";
    return nullptr;
  }
  return std::make_unique<PlainDrawer>(context);
}

PlainDrawer::~PlainDrawer() { emscripten_webgl_destroy_context(_context); }

void PlainDrawer::Draw(engine::World&, const Letterbox& area, int outputWidth, int outputHeight, bool pauseShown) {
  emscripten_webgl_make_context_current(_context);
  glViewport(0, 0, outputWidth, outputHeight);
  // The scissor limits clears too, so it must be off for the bars to fill the canvas.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(15 / 255.0f, 18 / 255.0f, 23 / 255.0f, 1.0f);  // the window's bars
  glClear(GL_COLOR_BUFFER_BIT);
  // GL counts rows from the bottom; the letterbox from the top.
  glEnable(GL_SCISSOR_TEST);
  // In a canvas 800 high, an area at y 100 with height 500 starts at GL row 800 - 100 - 500 = 200.
  glScissor(area.x, outputHeight - area.y - area.height, area.width, area.height);
  const float shade = pauseShown ? 0.5f : 1.0f;
  glClearColor(shade * 64 / 255.0f, shade * 164 / 255.0f, shade * 196 / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace app
