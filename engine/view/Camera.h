#pragma once
// A camera component: its object's transform is the pose; it projects between the
// world, the viewport (0..1) and the screen (pixels, origin bottom-left). The main
// camera is the enabled camera tagged "MainCamera", else the first enabled camera.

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

  // Width over height of the screen this camera draws to.
  float aspect() const;
  // x, y in pixels; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  static Camera* main(World& world);
};

}  // namespace engine
