#pragma once
// What images and labels share: a colour, whether the pointer can hit it, and the
// rect and canvas it is drawn in. The colour a renderer uses carries the alpha of
// the canvas groups above.

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  // Off: the pointer passes through to whatever lies behind.
  bool raycastTarget = true;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  // The element's own alpha times its canvas groups' alpha.
  float effectiveAlpha() const;
  // color with the effective alpha: what is drawn.
  Color renderColor() const;

  RectTransform* rectTransform() const;
  // The nearest canvas above; the graphic is drawn and hit with it.
  Canvas* canvas() const;
};

}  // namespace engine
