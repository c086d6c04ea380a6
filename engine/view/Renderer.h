#pragma once
// The base of everything a renderer draws from a scene object (shapes, skinned
// meshes): a visible flag, a draw-order offset and the material.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/view/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  bool visible = true;
  // Drawn later (on top among transparent things) the higher it is.
  int32_t sortingOffset = 0;

  // Drawn when visible, enabled and on an active object.
  bool isVisible() const { return visible && isActiveAndEnabled(); }

  // May be shared with other renderers; changing it changes them all. May be null.
  const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: the first call copies the shared one (or starts a
  // white one), so changes here touch no other renderer.
  Material& material();
  bool hasOwnMaterial() const { return _ownsMaterial; }

  // The main colour the material tints with (white without a material).
  Color materialColor() const { return _material ? _material->color() : Color::white(); }

 private:
  std::shared_ptr<Material> _material;
  bool _ownsMaterial = false;
};

}  // namespace engine
