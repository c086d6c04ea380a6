/*
 * Converts points between world, viewport and screen space and builds rays from them, using the
 * transform's pose and the current screen size. World and viewport meet through HalfExtentsAt, the
 * size of the view at a depth. Screen space is only the viewport scaled by pixels, so the screen
 * methods build on the viewport ones.
 */
#include "engine/view/Camera.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/World.h"

namespace engine {

float Camera::aspect() const {
  const Screen& s = world().screen();
  return s.width > 0 && s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

// At least 1, because ScreenToViewportPoint divides by it.
int32_t Camera::pixelWidth() const { return world().screen().width > 0 ? world().screen().width : 1; }
int32_t Camera::pixelHeight() const { return world().screen().height > 0 ? world().screen().height : 1; }

Vector2 Camera::HalfExtentsAt(float depth) const {
  // A perspective view widens with depth: at 60 degrees and depth 10, half the height is 10 *
  // tan(30 degrees), about 5.77.
  const float halfHeight =
      orthographic ? orthographicSize : depth * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  const Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
  float depth = local.z;
  // Keeps the division finite for a point level with the eye. Behind a perspective camera the half
  // extents turn negative and x and y come out mirrored, so check that the returned z is positive
  // before using them.
  if (!orthographic && std::fabs(depth) < 1e-6f) depth = depth < 0.0f ? -1e-6f : 1e-6f;
  Vector2 half = HalfExtentsAt(depth);
  if (half.x == 0.0f) half.x = 1e-6f;
  if (half.y == 0.0f) half.y = 1e-6f;
  return {(local.x / half.x + 1.0f) * 0.5f, (local.y / half.y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector2 half = HalfExtentsAt(viewport.z);
  const Vector3 local{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(onNear, transform().forward());
  // The direction is measured from the eye to the near plane, so nearClipPlane must not be 0 here.
  return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
  return ViewportPointToRay({v.x, v.y});
}

Camera* Camera::main(const World& world) {
  Camera* first = nullptr;
  for (Camera* c : world.FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    // Only a fallback: the loop goes on looking for a tagged camera. The result is null when no
    // camera is enabled.
    if (!first) first = c;
  }
  return first;
}

}  // namespace engine
