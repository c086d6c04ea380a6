#pragma once
// Finds the graphics of one canvas under a screen point. Several raycasters share
// one result list: each appends its own hits, front first, after what is there.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Canvas;
class Graphic;
class GraphicRaycaster;

struct UiRaycastResult {
  SceneObject* sceneObject = nullptr;  // the object hit (its layer and tag tell what it is)
  Graphic* graphic = nullptr;
  GraphicRaycaster* raycaster = nullptr;
  Canvas* canvas = nullptr;
  int32_t sortingOrder = 0;  // of the canvas
  int32_t depth = 0;         // draw position within the canvas; higher is in front
  Vector2 screenPosition;
};

class GraphicRaycaster : public Component {
 public:
  // Appends the hit graphics of this raycaster's canvas, front first (reverse draw
  // order), leaving existing entries alone. Skips inactive or disabled graphics, those
  // whose raycastTarget is off and those under a group that does not block raycasts.
  void Raycast(Vector2 screenPoint, std::vector<UiRaycastResult>& results);

  // The canvas on this object (nullptr, with a warning on first use, when there is none).
  Canvas* canvas();

 private:
  std::vector<Graphic*> _scratch;
  bool _warnedNoCanvas = false;
};

}  // namespace engine
