#pragma once
// Draws the interface over the scene: screen and world canvases in draw order,
// and in each its images (tinted by their buttons, cut by their fill), labels
// with inline sprites, and slider fills, at the alpha their canvas groups give.

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/window/Painter.h"
#include "engine/core/Vector2.h"

namespace engine {
class Canvas;
class Graphic;
class Image;
class Label;
class World;
}  // namespace engine

namespace app {

class InterfaceDrawer {
 public:
  void Draw(const engine::World& world, Painter& painter);

  // The part of an image's unit square that a fill of this kind and amount shows, as
  // triangles in 0..1 coordinates (u across, v up); the whole square when not filled.
  static std::vector<engine::Vector2> FilledTriangles(const engine::Image& image);

  // Where an arrow image is drawn: its box in game pixels and the way it points
  // there (the element's turn, which layout ignores). Nothing for other images and
  // for one that is not laid out on screen.
  struct ArrowPlacement {
    engine::Rect box;
    engine::Vector2 direction;
    engine::Vector2 tip() const { return Painter::ArrowTip(box, direction); }
  };
  static std::optional<ArrowPlacement> PlaceArrow(const engine::Image& image);

 private:
  using Corners = std::array<engine::Vector2, 4>;  // bottom-left, top-left, top-right, bottom-right

  void DrawImage(const engine::Image& image, Painter& painter);
  void DrawLabel(const engine::Label& label, Painter& painter);
  void DrawBareSliderFills(const engine::World& world, Painter& painter);

  std::unordered_map<const engine::Image*, engine::Color> _buttonTints;
  std::vector<engine::Graphic*> _graphics;  // reused between canvases
};

}  // namespace app
