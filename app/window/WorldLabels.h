#pragma once
// Where a world label shows on screen: the size its text is drawn at and the plate
// behind it, so that it reads over sand, water or a white wall alike. The drawer
// draws from this, and tests check from it that labels stand clear of each other.

#include <optional>

#include "app/window/TextCache.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {
class Camera;
class Shape;
}  // namespace engine

namespace app {

struct WorldLabelBox {
  int pixelSize = 0;       // of the text
  engine::Vector2 centre;  // where the text is centred, in game pixels (y up)
  engine::Rect plate;      // the plate around the text
};

// Nothing for a label with no text, or one too small to read from where the camera is.
std::optional<WorldLabelBox> PlaceWorldLabel(const engine::Shape& label, const engine::Camera& camera, TextCache& text);

// Dark behind light letters, light behind dark ones.
engine::Color PlateColorBehind(engine::Color letters);

}  // namespace app
