#pragma once
// The progress display of the worker and customer-slot panels: one star per
// worker hired or slot opened.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class PurchaseProgress : public engine::Component {
 public:
  std::vector<engine::SceneObject*> starToFill;  // each star's parent is its outline
  float fillDuration = 0.3f;
  float offsetBetweenStars = 1.0f;
  float _constantY = 0.0f;
  float _constantZ = 0.0f;
  bool isStarsProgressive = false;

  void AdjustStars(int32_t starCount);
};

}  // namespace game
