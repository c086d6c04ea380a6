#pragma once
// A tip coin lying on a slot's pile. Tapping any coin picks up the whole pile.
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class CoinCollection;

class Coin : public engine::Component {
 public:
  void AssignValue(int32_t value) { _coinValue = value; }
  void AssignCollection(CoinCollection* coinCollection) { _coinCollection = coinCollection; }
  int32_t GetCoinValue() const { return _coinValue; }
  CoinCollection* collection() const { return _coinCollection; }

  void OnTap() override;

 private:
  int32_t _coinValue = 1;
  CoinCollection* _coinCollection = nullptr;
};

}  // namespace game
