#pragma once
// Keeps the sea's shimmer lit from the sun: each frame the water material gets the
// main light's local-to-world matrix.

#include "engine/core/Component.h"

namespace engine {
class Renderer;
}

namespace game {

class WaterCaustic : public engine::Component {
 public:
  static constexpr const char* kMainLightDirection = "_MainLightDirection";

  engine::Renderer* waterRenderer = nullptr;

  void Update() override;
};

}  // namespace game
