/*
 * Runs a tip pile on a fixed pool of coins. Awake makes them inactive; a leaving customer takes
 * one with GetCoin, sets its value and hands it to AddCoin, and a tap on a piled coin reaches
 * CollectCoins through the link AddCoin stored. _coinPool keeps the coins for reuse, while _coins
 * lists those on the pile and so sets the next coin's height.
 */
#include "game/store/CoinCollection.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Waits.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Shape.h"
#include "game/core/EventManager.h"
#include "game/core/Pool.h"
#include "game/store/Coin.h"

namespace game {

void Coin::OnTap() {
  if (_coinCollection) _coinCollection->CollectCoins();
}

void CoinCollection::Awake() {
  if (!coinToDrop) {
    if (amountToPool > 0) world().log().LogWarning("CoinCollection " + sceneObject().name + ": no coin template");
    return;
  }
  for (int32_t i = 0; i < amountToPool; ++i) {
    engine::SceneObject& made =
        world().Instantiate(*coinToDrop, transform().position(), engine::Quaternion::Euler(rotation), &transform());
    auto* coin = made.GetComponent<Coin>();
    // Further copies of the same template would fail alike, so the first failure ends the filling.
    if (!coin) {
      world().log().LogWarning("CoinCollection " + sceneObject().name + ": the coin template carries no Coin");
      world().Destroy(made);
      return;
    }
    made.SetActive(false);
    _coinPool.push_back(coin);
  }
}

Coin* CoinCollection::GetCoin() {
  Coin* coin = FirstFree(_coinPool, amountToPool);
  if (!coin) return nullptr;
  engine::SceneObject& object = coin->sceneObject();
  object.transform().SetParent(&transform());
  object.transform().SetPosition(GetTipLocation());
  object.SetActive(true);
  return coin;
}

void CoinCollection::AddCoin(Coin* coin) {
  if (!coin) return;
  _coins.push_back(coin);
  coin->AssignCollection(this);
}

engine::Vector3 CoinCollection::GetTipLocation() const {
  // Counts coins already added, so GetCoin must come before AddCoin: with two on the pile, the
  // third lies 0.5 * 2 = 1.0 above the base.
  return transform().position() + engine::Vector3{0.0f, kCoinSpacing * static_cast<float>(_coins.size()), 0.0f};
}

int32_t CoinCollection::value() const {
  int32_t sum = 0;
  for (const Coin* coin : _coins) sum += coin->GetCoinValue();
  return sum;
}

void CoinCollection::CollectCoins() {
  if (_coins.empty()) return;
  const int32_t sum = value();
  for (Coin* coin : _coins) coin->sceneObject().SetActive(false);
  // Emptied before the event goes out, so a listener that looks at the pile finds nothing left to
  // collect.
  _coins.clear();
  world().system<EventManager>().OnCoinCollected(sum, CoinSource::Tip);
  if (tipPoppersPrice) tipPoppersPrice->text = "+$" + std::to_string(sum);
  if (tipParticle) tipParticle->Play();
  if (tipPoppersPrice) {
    tipPoppersPrice->sceneObject().SetActive(true);
    // A second pickup while the price is still showing restarts the countdown; the older routine
    // would otherwise hide the new sum too early.
    StopRoutine(_hidePrice);
    _hidePrice = StartRoutine(HidePriceAfter(tipParticleDuration));
  }
}

engine::Routine CoinCollection::HidePriceAfter(float seconds) {
  co_await engine::Wait(seconds);
  if (tipPoppersPrice) tipPoppersPrice->sceneObject().SetActive(false);
}

void CoinCollection::ChangeColliders(bool targetActive) {
  // Goes through the pool, not the pile, so coins still waiting inactive get the same collider
  // state.
  for (Coin* coin : _coinPool)
    for (engine::Collider* collider : coin->sceneObject().GetComponents<engine::Collider>())
      collider->SetEnabled(targetActive);
}

}  // namespace game
