/*
 * Multiplies channel by channel, so alpha 0.5 under a material's 0.5 gives 0.25.
 */
#include "engine/view/Shape.h"

namespace engine {

Color Shape::displayColor() const {
  const Color m = materialColor();
  return {color.r * m.r, color.g * m.g, color.b * m.b, color.a * m.a};
}

}  // namespace engine
