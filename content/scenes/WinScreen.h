#pragma once
// The level-complete screen of the HUD: the level's coins counted up, the new
// balance, crystals flying to the coin panel, and the button to the next level.

namespace engine {
class RectTransform;
class Transform;
class World;
}  // namespace engine

namespace game {
class WinCanvasController;
}

namespace content {

// Built clear and letting presses through; coinPanel pulses and coinIcon is where
// the crystals fly.
game::WinCanvasController& BuildWinScreen(engine::World& world, engine::Transform& hudRoot,
                                          engine::RectTransform& coinPanel, engine::RectTransform& coinIcon);

}  // namespace content
