#pragma once
// Shows a tank's juice mesh to a renderer that draws simple shapes: the column of
// juice rises and sinks with the mesh's two blend shapes (shape 0 lowers the top
// half, shape 1 the bottom half), standing on the column's base.

#include "engine/core/Component.h"

namespace engine {
class SkinnedMesh;
}

namespace game {

class JuiceColumn : public engine::Component {
 public:
  engine::SkinnedMesh* juiceMesh = nullptr;  // on the same object unless set
  float fullHeight = 1.0f;                   // local height of the column when the tank is full
  float baseY = 0.0f;                        // local height of the column's foot

  void Awake() override;
  void LateUpdate() override;

  // 1 full, 0.5 half, 0 empty, as the blend shapes show it.
  float fill() const { return _fill; }

 private:
  float _fill = 1.0f;
};

}  // namespace game
