#pragma once
// Holds the basket labels and refreshes those whose basket is in play; the labels of
// baskets not yet opened stay hidden.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class FruitAmountDisplay;

class FruitAmountDisplayController : public engine::Component {
 public:
  std::vector<FruitAmountDisplay*> _fruitAmountDisplays;

  void Awake() override;
  void UpdateEmptinessUI();
};

}  // namespace game
