#pragma once
// A simple drawable: a box, cylinder, sphere, flat quad or text label of a size and
// colour, placed by its object's transform. The renderer draws it tinted by the
// material's main colour.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/view/Renderer.h"

namespace engine {

enum class ShapeKind { Box, Cylinder, Sphere, Quad, Label };

class Shape : public Renderer {
 public:
  Shape() = default;
  Shape(ShapeKind kind, Vector3 size, Color color) : kind(kind), size(size), color(color) {}

  ShapeKind kind = ShapeKind::Box;
  // Local extents before the transform's scale: a cylinder's diameter is x (and z),
  // its height y; a sphere's diameter is x; a quad lies in x, y facing -z.
  Vector3 size = Vector3::one();
  Color color = Color::white();
  // Labels only: the text, and the height of one line in world units.
  std::string text;
  float fontSize = 0.5f;

  // What the renderer fills with: the colour times the material's main colour.
  Color displayColor() const;
};

}  // namespace engine
