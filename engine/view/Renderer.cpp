/*
 * Copies the shared material on the first material() call; SetSharedMaterial drops that copy, so
 * the next call copies afresh.
 */
#include "engine/view/Renderer.h"

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  _material = std::move(material);
  _ownsMaterial = false;
}

Material& Renderer::material() {
  if (!_ownsMaterial) {
    _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
    _ownsMaterial = true;
  }
  return *_material;
}

}  // namespace engine
