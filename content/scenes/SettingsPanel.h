#pragma once
// The HUD's settings button, at the top under the bar, and the panel it opens:
// sound and music switches, the volume slider and the way back.

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {
class SettingsPanel;
}

namespace content {

game::SettingsPanel& BuildSettingsPanel(engine::World& world, engine::Transform& parent);

}  // namespace content
