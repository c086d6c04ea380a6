/*
 * Owns a WebGL 2 context and the two renderers that live in it, one for the scene and one for flat
 * shapes. Open creates the context, makes it current and initialises both; Draw paints the scene
 * and lays a veil over the game area when asked. Methods that use GL make the context current
 * first, as GL calls act on whichever one is.
 */
#include "app/web/SceneDrawer.h"

#include "app/window/gl/Gl.h"
#include "app/window/gl/SceneFrame.h"
#include "engine/core/World.h"

namespace app {

std::unique_ptr<SceneDrawer> SceneDrawer::Open(const char* canvasSelector, std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;
  attributes.antialias = false;
  attributes.depth = true;
  attributes.stencil = true;
  // Screenshots (and a test's pixel checks) read what was drawn last.
  attributes.preserveDrawingBuffer = true;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvasSelector, &attributes);
  if (context <= 0) {
    error = "this browser gives the page no WebGL 2";
    return nullptr;
  }
  // The drawer owns the context from here on, so when an Init below fails, returning destroys the
  // context through the destructor.
  auto drawer = std::make_unique<SceneDrawer>(context);
  emscripten_webgl_make_context_current(context);
  drawer->_scene = std::make_unique<SceneRenderer>();
  drawer->_canvas = std::make_unique<Canvas2D>();
  if (!drawer->_scene->Init(error) || !drawer->_canvas->Init(error)) return nullptr;
  return drawer;
}

SceneDrawer::~SceneDrawer() {
  // GL objects are deleted in the current context, so it is made current first, and both renderers
  // go before it is destroyed.
  emscripten_webgl_make_context_current(_context);
  _canvas.reset();
  _scene.reset();
  emscripten_webgl_destroy_context(_context);
}

void SceneDrawer::Draw(engine::World& world, const Letterbox& area, int outputWidth, int outputHeight,
                       bool pauseShown) {
  emscripten_webgl_make_context_current(_context);
  // With no game area there is nothing to veil.
  if (!DrawSceneFrame(world, *_scene, area, outputWidth, outputHeight).hasArea) return;
  if (pauseShown) {
    _canvas->Begin(outputWidth, outputHeight);
    const float x0 = static_cast<float>(area.x), y0 = static_cast<float>(area.y);
    const float x1 = x0 + static_cast<float>(area.width), y1 = y0 + static_cast<float>(area.height);
    // Two triangles share the diagonal from (x0, y0) to (x1, y1) and cover the area exactly: x 100
    // and width 600 give the corners 100 and 700.
    const Canvas2D::Vertex veil[] = {{x0, y0, 0, 0, 0, 140, 0, 0}, {x1, y0, 0, 0, 0, 140, 0, 0},
                                     {x1, y1, 0, 0, 0, 140, 0, 0}, {x0, y0, 0, 0, 0, 140, 0, 0},
                                     {x1, y1, 0, 0, 0, 140, 0, 0}, {x0, y1, 0, 0, 0, 140, 0, 0}};
    _canvas->Triangles(veil);
    _canvas->Flush();
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace app
