#include "game/store/JuiceColumn.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/view/SkinnedMesh.h"

namespace game {

namespace {
// Kept above zero so an empty tank still shows a film of juice at the bottom.
constexpr float kThinnest = 0.02f;
}  // namespace

void JuiceColumn::Awake() {
  if (!juiceMesh) juiceMesh = GetComponent<engine::SkinnedMesh>();
}

void JuiceColumn::LateUpdate() {
  if (!juiceMesh || juiceMesh->blendShapeCount() < 2) return;
  const float lowerTop = juiceMesh->GetBlendShapeWeight(0) / 100.0f;
  const float lowerBottom = juiceMesh->GetBlendShapeWeight(1) / 100.0f;
  _fill = std::clamp(1.0f - 0.5f * lowerTop - 0.5f * lowerBottom, 0.0f, 1.0f);
  const float shown = std::max(_fill, kThinnest);
  engine::Transform& t = transform();
  const engine::Vector3 scale = t.localScale();
  t.SetLocalScale({scale.x, shown, scale.z});
  const engine::Vector3 p = t.localPosition();
  t.SetLocalPosition({p.x, baseY + 0.5f * fullHeight * shown, p.z});
}

}  // namespace game
