#include "app/web/SceneDrawer.h"

#include <algorithm>

#include "app/window/gl/Gl.h"
#include "engine/core/World.h"
#include "engine/view/Camera.h"

namespace app {

namespace {

constexpr engine::Color kBars = engine::Color(0.06f, 0.07f, 0.09f, 1.0f);

const engine::Camera* MainCamera(const engine::World& world) {
  const engine::Camera* first = nullptr;
  for (const engine::Camera* c : world.FindObjectsOfType<engine::Camera>()) {
    if (!c->enabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace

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
  auto drawer = std::make_unique<SceneDrawer>(context);
  emscripten_webgl_make_context_current(context);
  drawer->_scene = std::make_unique<SceneRenderer>();
  drawer->_canvas = std::make_unique<Canvas2D>();
  if (!drawer->_scene->Init(error) || !drawer->_canvas->Init(error)) return nullptr;
  return drawer;
}

SceneDrawer::~SceneDrawer() {
  emscripten_webgl_make_context_current(_context);
  _canvas.reset();
  _scene.reset();
  emscripten_webgl_destroy_context(_context);
}

void SceneDrawer::Draw(engine::World& world, const Letterbox& area, int outputWidth, int outputHeight,
                       bool pauseShown) {
  emscripten_webgl_make_context_current(_context);
  glViewport(0, 0, std::max(1, outputWidth), std::max(1, outputHeight));
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(kBars.r, kBars.g, kBars.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (area.width <= 0 || area.height <= 0 || outputWidth <= 0 || outputHeight <= 0) return;

  // GL counts rows from the bottom; the letterbox from the top.
  const int bottom = outputHeight - (area.y + area.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, bottom, area.width, area.height);
  const engine::Camera* camera = MainCamera(world);
  const engine::Color background =
      camera ? camera->backgroundColor.WithAlpha(1.0f) : engine::Color::FromBytes(20, 24, 32);
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (camera) {
    glViewport(area.x, bottom, area.width, area.height);
    _scene->Draw(world, *camera);
    glViewport(0, 0, outputWidth, outputHeight);
  }
  if (pauseShown) {
    _canvas->Begin(outputWidth, outputHeight);
    const float x0 = static_cast<float>(area.x), y0 = static_cast<float>(area.y);
    const float x1 = x0 + static_cast<float>(area.width), y1 = y0 + static_cast<float>(area.height);
    const Canvas2D::Vertex veil[] = {{x0, y0, 0, 0, 0, 140, 0, 0}, {x1, y0, 0, 0, 0, 140, 0, 0},
                                     {x1, y1, 0, 0, 0, 140, 0, 0}, {x0, y0, 0, 0, 0, 140, 0, 0},
                                     {x1, y1, 0, 0, 0, 140, 0, 0}, {x0, y1, 0, 0, 0, 140, 0, 0}};
    _canvas->Triangles(veil);
    _canvas->Flush();
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace app
