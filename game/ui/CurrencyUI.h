#pragma once
// The coin counter of the HUD: shows the balance in decimal digits (the coin
// icon is part of its panel).

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace game {

class CurrencyUI : public engine::Component {
 public:
  engine::Label* currencyText = nullptr;

  void SetCurrencyAmount(int32_t amount) {
    if (currencyText) currencyText->text = std::to_string(amount);
  }
};

}  // namespace game
