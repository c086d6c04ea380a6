#pragma once
// The root of a piece of interface: a screen canvas laid out for a reference
// resolution and scaled to the real screen, or a world canvas placed in the scene
// by its object's transform and seen through a camera. Renderers draw canvases by
// sorting order and, within one, their graphics in hierarchy order.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpace, WorldSpace };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpace;
  // Higher is drawn later, in front, and is hit first.
  int32_t sortingOrder = 0;

  // Screen canvases: how canvas units become pixels.
  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080.0f, 1920.0f};
  // 0 scales with the width, 1 with the height, between blends the two (geometrically).
  float matchWidthOrHeight = 0.0f;
  float constantScaleFactor = 1.0f;  // for ConstantPixelSize

  // The camera a world canvas is seen through (the main camera when unset), and for a
  // screen canvas the camera and distance at which game code places world effects over it.
  Camera* worldCamera = nullptr;
  float planeDistance = 100.0f;

  // Pixels per canvas unit of a screen canvas; 1 for a world canvas. A screen or
  // reference size that is not positive falls back to 1 with a warning.
  float scaleFactor() const;
  // The canvas's size in canvas units (the screen divided by the scale factor for a
  // screen canvas; its rect transform's size for a world canvas).
  Vector2 size() const;
  Vector2 ScreenToCanvasPoint(Vector2 screen) const;
  Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;

  // The camera a world canvas projects through: worldCamera, else the main camera (may be null).
  Camera* eventCamera() const;

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  RectTransform* rectTransform() const;

  // Replaces out with the graphics this canvas draws, back first: depth first through
  // its hierarchy in sibling order, active and enabled ones only, leaving out those of
  // nested canvases (they draw themselves).
  void CollectGraphics(std::vector<Graphic*>& out) const;

  // The nearest canvas at or above an object (nullptr outside any canvas).
  static Canvas* Of(const SceneObject& object);

 private:
  mutable bool _warnedBadScale = false;
};

}  // namespace engine
