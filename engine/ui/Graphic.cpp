/*
 * Works out a graphic's drawn colour and finds its rect and canvas on each call, caching nothing,
 * so a changed group alpha shows the next time it is asked for.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Graphic::effectiveAlpha() const { return color.a * CanvasGroup::GroupAlpha(sceneObject()); }

Color Graphic::renderColor() const { return color.WithAlpha(effectiveAlpha()); }

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return Canvas::Of(sceneObject()); }

}  // namespace engine
