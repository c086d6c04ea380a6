/*
 * Draws the shared part of a frame into the bound framebuffer: it clears the whole output to the
 * bars, narrows the scissor to the game area, clears that to the background and hands it to the
 * scene renderer.
 */
#include "app/window/gl/SceneFrame.h"

#include <algorithm>

#include "app/window/gl/Gl.h"
#include "app/window/gl/SceneRenderer.h"
#include "engine/core/World.h"
#include "engine/view/Camera.h"

namespace app {

SceneFrame DrawSceneFrame(const engine::World& world, SceneRenderer& scene, const Letterbox& area, int outputWidth,
                          int outputHeight) {
  // At least one pixel each way, for an output that is empty.
  glViewport(0, 0, std::max(1, outputWidth), std::max(1, outputHeight));
  // glClear obeys the scissor and the write masks, so what the last frame left set would spare
  // parts of the output.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(kLetterboxBars.r, kLetterboxBars.g, kLetterboxBars.b, 1.0f);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  SceneFrame frame;
  frame.hasArea = area.width > 0 && area.height > 0 && outputWidth > 0 && outputHeight > 0;
  if (!frame.hasArea) return frame;
  // GL counts rows from the bottom; the letterbox from the top.
  const int bottom = outputHeight - (area.y + area.height);
  // An output 720 high with an area at y 40, 600 high, gives bottom 80.
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, bottom, area.width, area.height);
  frame.camera = engine::Camera::main(world);
  const engine::Color background =
      frame.camera ? frame.camera->backgroundColor.WithAlpha(1.0f) : engine::Color::FromBytes(20, 24, 32);
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (frame.camera) {
    glViewport(area.x, bottom, area.width, area.height);
    scene.Draw(world, *frame.camera);
    glViewport(0, 0, outputWidth, outputHeight);
  }
  return frame;
}

}  // namespace app
