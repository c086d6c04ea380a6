#pragma once
// The investor's offer: coins per second of the player's total play time, a rate
// the remote configuration may change.

#include "engine/core/Component.h"

namespace game {


class InvestAmountScript : public engine::Component {
 public:

  float moneyPerScreenSecond = 0.5f;

  float GetMoneyToInvest();

 private:
};

}  // namespace game
