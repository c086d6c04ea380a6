#pragma once
// Small builders for interface elements, shared by the HUD's pieces. Sizes and
// positions are in canvas units of the 1080x1920 portrait layout.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Label.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Transform;
class World;
}  // namespace engine

namespace content {

// Elements take their parent's layer.
// A child with a rect pinned at `anchor` (which is also its pivot).
engine::RectTransform& AddRect(engine::World& world, const char* name, engine::Transform& parent,
                               engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// A child whose rect fills its parent.
engine::RectTransform& AddStretchedRect(engine::World& world, const char* name, engine::Transform& parent);
engine::Label& AddLabel(engine::RectTransform& rect, engine::TextAlignment alignment, float fontSize,
                        std::string text = "", engine::Color color = engine::Color::white());
engine::Image& AddImage(engine::RectTransform& rect, engine::Color color, bool raycastTarget = false);
// A coloured button with a caption over it.
engine::Button& AddTextButton(engine::World& world, const char* name, engine::Transform& parent, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size, engine::Color color,
                              const std::string& caption);
// The caption label of a button made by AddTextButton.
engine::Label& CaptionOf(engine::Button& button);

}  // namespace content
