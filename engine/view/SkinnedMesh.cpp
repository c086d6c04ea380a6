/*
 * Keeps the blend shapes as two parallel lists, names and weights, where one index picks an entry
 * in both. SetBlendShapes refills both together so their sizes always match; the weight getter and
 * setter rely on that, since CheckIndex tests against the name count alone. GetBlendShapeIndex
 * turns a name into the index the others take.
 */
#include "engine/view/SkinnedMesh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"

namespace engine {

void SkinnedMesh::SetBlendShapes(std::vector<std::string> names) {
  _names = std::move(names);
  _weights.assign(_names.size(), 0.0f);
}

int32_t SkinnedMesh::GetBlendShapeIndex(std::string_view name) const {
  auto it = std::find(_names.begin(), _names.end(), name);
  return it == _names.end() ? -1 : static_cast<int32_t>(it - _names.begin());
}

const std::string& SkinnedMesh::GetBlendShapeName(int32_t index) const {
  // Unlike the weight calls, a bad index throws std::out_of_range here; a negative one becomes a
  // huge size_t and throws too.
  return _names.at(static_cast<size_t>(index));
}

bool SkinnedMesh::CheckIndex(int32_t index, const char* what) const {
  if (index >= 0 && index < blendShapeCount()) return true;
  world().log().LogError(std::string("SkinnedMesh '") + sceneObject().name + "': " + what + " index " +
                         std::to_string(index) + " is outside 0.." + std::to_string(blendShapeCount() - 1) +
                         " (" + std::to_string(blendShapeCount()) + " blend shapes)");
  return false;
}

void SkinnedMesh::SetBlendShapeWeight(int32_t index, float weight) {
  if (!CheckIndex(index, "SetBlendShapeWeight")) return;
  // Tested before the clamp, because std::clamp hands NaN back unchanged.
  if (!std::isfinite(weight)) {
    world().log().LogError("SkinnedMesh '" + sceneObject().name + "': blend shape weight for '" +
                           _names[static_cast<size_t>(index)] + "' is not a number; kept " +
                           std::to_string(_weights[static_cast<size_t>(index)]));
    return;
  }
  _weights[static_cast<size_t>(index)] = std::clamp(weight, 0.0f, 100.0f);
}

float SkinnedMesh::GetBlendShapeWeight(int32_t index) const {
  if (!CheckIndex(index, "GetBlendShapeWeight")) return 0.0f;
  return _weights[static_cast<size_t>(index)];
}

}  // namespace engine
