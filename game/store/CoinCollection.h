#pragma once
// The tip pile beside a customer slot: a fixed set of coins made once, stacked up as
// customers tip and all picked up at once by a tap, which credits their whole value.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"

namespace engine {
class ParticleEffect;
class Shape;
}  // namespace engine

namespace game {

class Coin;

class CoinCollection : public engine::Component {
 public:
  int32_t amountToPool = 5;                      // the pile's capacity
  const engine::Template* coinToDrop = nullptr;  // carries a Coin and a collider
  float tipPercentage = 0.1f;                    // share of the paid amount one coin is worth
  engine::Vector3 rotation;                      // degrees, of the coins when made
  engine::ParticleEffect* tipParticle = nullptr;
  engine::Shape* tipPoppersPrice = nullptr;  // "+$sum" for a moment after a pickup
  float tipParticleDuration = 0.8f;

  // Height between two coins of the pile.
  static constexpr float kCoinSpacing = 0.5f;

  void Awake() override;

  bool IsThereCoinLeft() const { return static_cast<int32_t>(_coins.size()) < amountToPool; }
  // A free coin placed on top of the pile and activated; none when all are out.
  Coin* GetCoin();
  void AddCoin(Coin* coin);
  float GetTipPercentage() const { return tipPercentage; }
  engine::Vector3 GetTipLocation() const;
  // Credits the pile's whole value in one payment and empties it.
  void CollectCoins();
  void ChangeColliders(bool targetActive);

  const std::vector<Coin*>& coins() const { return _coins; }
  int32_t value() const;

 private:
  engine::Routine HidePriceAfter(float seconds);

  std::vector<Coin*> _coins;
  std::vector<Coin*> _coinPool;
  engine::RoutineHandle _hidePrice;
};

}  // namespace game
