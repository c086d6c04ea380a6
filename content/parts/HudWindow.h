#pragma once
// The HUD's windows: a window over a dimmed backdrop, hidden until its opener
// button opens it, and the pulsing "!" mark that sits on an opener while the
// window has something to buy with coins.

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Transform;
class World;
}  // namespace engine

namespace content {

struct HudWindow {
  engine::RectTransform* holder = nullptr;  // fills the screen: the backdrop and the window
  engine::RectTransform* backdrop = nullptr;
  engine::RectTransform* window = nullptr;
};

// The window of `size` in the middle of the screen; hide it with HideUntilOpened once filled.
HudWindow AddHudWindow(engine::World& world, const char* holderName, const char* windowName, engine::Transform& parent,
                       engine::Vector2 size, engine::Color color);
// Hides the window and ties it to its opener and its close button.
void HideUntilOpened(const HudWindow& window, engine::Button& open, engine::Button& close);
// The mark at `position` from the opener's corner at `anchor`, shown while there is something to buy.
engine::SceneObject& AddBuyableMark(engine::World& world, const char* name, engine::Button& opener,
                                    engine::Vector2 anchor, engine::Vector2 position);

}  // namespace content
