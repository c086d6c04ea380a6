#pragma once
// Where a camera stands and what its lens shows: the state a virtual camera
// offers and the one the brain blends and writes to the main camera.

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

struct CameraPose {
  Vector3 position;
  Quaternion rotation;
  float orthographicSize = 10.0f;
  float fieldOfView = 60.0f;

  static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t) {
    t = Mathf::Clamp01(t);
    return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
            Mathf::Lerp(a.orthographicSize, b.orthographicSize, t), Mathf::Lerp(a.fieldOfView, b.fieldOfView, t)};
  }
};

}  // namespace engine
