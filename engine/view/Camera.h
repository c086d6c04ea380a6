#pragma once
// A camera component: its object's transform is the pose; it projects between the
// world, the viewport (0..1) and the screen (pixels, origin bottom-left). The main
// camera is the enabled camera tagged "MainCamera", else the first enabled camera.

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 10.0f;  // half the view's height in world units
  float fieldOfView = 60.0f;       // vertical, degrees, when perspective
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // What the renderer clears to before drawing this camera's view.
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

  // Width over height of the screen this camera draws to.
  float aspect() const;
  int32_t pixelWidth() const;
  int32_t pixelHeight() const;

  // x, y in pixels; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // x, y in 0..1 across the view; z is the distance in front of the camera.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point: along forward when orthographic, out
  // from the eye when perspective.
  Ray ScreenPointToRay(Vector2 screen) const;
  Ray ViewportPointToRay(Vector2 viewport) const;

  static Camera* main(const World& world);

 private:
  // Half the view's width and height at distance depth in front of the camera.
  Vector2 HalfExtentsAt(float depth) const;
};

}  // namespace engine
