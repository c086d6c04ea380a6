/*
 * Keeps a table of layer names and turns names into layer numbers and bit masks. Naming a layer
 * and building a mask both rely on NameToLayer(), and SetLayerName() refuses a name held by
 * another layer, so a name never stands for two layers.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/DebugLog.h"

namespace engine {

LayerMask::LayerMask(DebugLog& log) : _log(log) {
  _names[0] = "Default";
  _names[1] = "TransparentFX";
  _names[2] = "Ignore Raycast";
  _names[4] = "Water";
  _names[5] = "UI";
}

LayerNameResult LayerMask::SetLayerName(int32_t layer, std::string_view name) {
  if (layer < 0 || layer >= kLayerCount) {
    _log.LogError("Layer " + std::to_string(layer) + " cannot be named '" + std::string(name) +
                  "': layers are 0 to 31");
    return LayerNameResult::LayerOutOfRange;
  }
  if (name.empty()) {
    _names[static_cast<size_t>(layer)].clear();
    // The old name is already gone when this result is returned.
    return LayerNameResult::NameEmpty;
  }
  const int32_t existing = NameToLayer(name);
  // Giving a layer the name it already has is allowed.
  if (existing >= 0 && existing != layer) {
    _log.LogError("Layer name '" + std::string(name) + "' is already layer " + std::to_string(existing));
    return LayerNameResult::NameInUse;
  }
  _names[static_cast<size_t>(layer)] = std::string(name);
  return LayerNameResult::Named;
}

int32_t LayerMask::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so without this check an empty name would match the first
  // of them, layer 3 at the start.
  if (name.empty()) return -1;
  for (int32_t i = 0; i < kLayerCount; ++i)
    if (_names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int32_t layer) const {
  if (layer < 0 || layer >= kLayerCount) return {};
  return _names[static_cast<size_t>(layer)];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) const {
  int32_t mask = 0;
  for (std::string_view n : names) {
    const int32_t layer = NameToLayer(n);
    if (layer < 0) {
      _log.LogWarning("Layer mask: no layer is named '" + std::string(n) + "'");
      continue;
    }
    // "Default" and "Water" under their starting numbers give 1 | 16 = 17.
    mask |= Bit(layer);
  }
  return mask;
}

}  // namespace engine
