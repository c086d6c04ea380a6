#pragma once
// The part of a frame that the window, the pictures and the web page draw alike: the
// letterbox bars, the game area cleared to the main camera's background, and the lit
// scene seen from that camera.

#include "app/window/Letterbox.h"
#include "engine/core/Color.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace app {

class SceneRenderer;

// The colour of the bars around the game area.
inline constexpr engine::Color kLetterboxBars = engine::Color(0.06f, 0.07f, 0.09f, 1.0f);

struct SceneFrame {
  bool hasArea = false;                    // false: the output has no game area, only bars
  const engine::Camera* camera = nullptr;  // the main camera the scene was drawn from, if any
};

// Clears the whole output to the bars and the game area to the main camera's background
// (opaque; a dark slate without a camera), then draws the scene into the area. The
// scissor is left on the game area when there is one, and the viewport on the output.
SceneFrame DrawSceneFrame(const engine::World& world, SceneRenderer& scene, const Letterbox& area, int outputWidth,
                          int outputHeight);

}  // namespace app
