#pragma once
// The layout of an interface element: where it sits inside its parent's rect
// (anchors, anchored position, size delta, pivot) and the rect that follows, in
// canvas units and in screen pixels. The object's Transform still carries the
// hierarchy, the sibling order (later siblings are drawn in front) and the scale.
// Rotations of elements inside a canvas are not laid out; a world canvas's own
// transform places, turns and scales the whole canvas in the world.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  // Fractions of the parent's rect; equal anchors pin a point, apart they stretch.
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  // The pivot's offset from the anchors' reference point, in canvas units.
  Vector2 anchoredPosition;
  // The size beyond the anchors' span: the full size when the anchors meet.
  Vector2 sizeDelta{100.0f, 100.0f};
  // The point of the rect (0..1 of its size) that anchoredPosition places and scale scales about.
  Vector2 pivot{0.5f, 0.5f};

  // Anchors 0..1, no offset: fills the parent.
  void Stretch();
  // Pins both anchors (and the pivot) to one point of the parent, keeping sizeDelta as the size.
  void PinTo(Vector2 anchorAndPivot);

  // The object's local scale (x, y) from its Transform.
  Vector2 scale() const;
  void SetScale(Vector2 s);

  // The rect in its own units relative to its pivot, before scale (as laid out).
  Rect rect() const;
  // The rect in its root canvas's units, origin at the canvas's bottom-left (screen
  // canvases) or at the canvas's pivot (world canvases), with inherited scale.
  Rect canvasRect() const;
  // Screen pixels, origin bottom-left. For a world canvas: the bounds of the projected
  // corners (empty when no camera sees it).
  Rect screenRect() const;
  // Corners bottom-left, top-left, top-right, bottom-right. World corners of a screen
  // canvas are its pixel positions at z 0.
  std::array<Vector3, 4> worldCorners() const;
  // Screen corners; false when they cannot be projected (a world canvas with no camera,
  // or behind it).
  bool GetScreenCorners(std::array<Vector2, 4>& corners) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;
  // The pivot's position in screen pixels.
  Vector2 screenPivot() const;

  // The rect of the nearest ancestor that has one (nullptr at a canvas or outside any).
  RectTransform* parentRect() const;
  Canvas* canvas() const;

 private:
  struct Layout {
    Vector2 pivotPoint;  // in root canvas units
    Vector2 scale{1.0f, 1.0f};
    Vector2 size;
    Vector2 pivot;
  };
  Layout ComputeLayout() const;
  Canvas* layoutRoot() const;
  Vector3 CanvasToWorld(const Canvas* root, Vector2 canvasPoint) const;
};

}  // namespace engine
