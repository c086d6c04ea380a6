/*
 * Runs one endless routine per basket that trades stored fruit for juice. AddFruitsToStorage fills
 * the list, and FruitToFruitJuice takes from its end whenever the matching tank can accept more.
 * Each change of the list raises StorageChanged.
 */
#include "game/orchard/FruitStorage.h"

#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "engine/routines/Waits.h"
#include "game/store/TankManagement.h"

namespace game {

namespace {
// How often an empty basket or a full tank is looked at again.
constexpr double kPollSeconds = 0.1;
}  // namespace

void FruitStorage::Awake() {
  fruitIndex = static_cast<int32_t>(targetBeverage);
}

void FruitStorage::Start() { StartRoutine(FruitToFruitJuice()); }

void FruitStorage::AddFruitsToStorage(engine::Transform& fruit) {
  // Capacity is not checked here, so a caller that must keep to maxFruit has to ask HasStorage
  // first.
  fruitAmountInBasket.push_back(&fruit);
  ++_fruitReceived;
  world().system<EventManager>().FruitStored.Raise(fruitIndex);
  UpdateStorageUI();
}

void FruitStorage::UseFruitToJuice() {
  if (fruitAmountInBasket.empty()) return;
  engine::Transform* fruit = fruitAmountInBasket.back();
  fruitAmountInBasket.pop_back();
  fruit->SetParent(nullptr);
  fruit->sceneObject().SetActive(false);
  UpdateStorageUI();
}

void FruitStorage::RefreshFullStatus() {
  if (!fullIndicator) return;
  if (static_cast<int32_t>(fruitAmountInBasket.size()) < maxFruit) {
    fullIndicator->SetActive(false);
    return;
  }
  fullIndicator->SetActive(true);
  // Undo the basket's vertical stretch so the sign keeps its height.
  engine::Transform& sign = fullIndicator->transform();
  const float worldY = sign.lossyScale().y;
  // With a local height of 1 and a world height of 2, the sign is set to 0.5. A repeat call then
  // divides 0.5 by 1 and changes nothing.
  if (worldY != 0.0f) sign.SetLocalScale({1.0f, sign.localScale().y / worldY, 1.0f});
}

engine::Routine FruitStorage::FruitToFruitJuice() {
  for (;;) {
    TankManagement* tank = TankOfMyKind();
    // The tank is checked before a fruit is taken, so none is used up while the tank has no room.
    if (tank && tank->CheckIsItAvailableToFulfill() && !fruitAmountInBasket.empty()) {
      const float loadTime = gameSettings ? gameSettings->fruitToFruitJuiceTime : 0.0f;
      UpdateStorageUI();
      UseFruitToJuice();
      tank->LoadTank(1, loadTime);
      co_await engine::Wait(loadTime);
      // Added to the load time: at 0.5 s a fruit, one is used about every 0.6 s. It also keeps the
      // loop from running without a pause when the load time is 0.
      co_await engine::Wait(kPollSeconds);
    } else {
      co_await engine::Wait(kPollSeconds);
    }
  }
}

TankManagement* FruitStorage::TankOfMyKind() {
  // A tank hidden with its zone can take no juice; look again once it shows.
  if (_tank && _tank->isActiveAndEnabled()) return _tank;
  _tank = nullptr;
  for (TankManagement* tank : world().FindObjectsOfType<TankManagement>())
    if (tank->tankType == targetBeverage && tank->enabled()) return _tank = tank;
  return nullptr;
}

void FruitStorage::UpdateStorageUI() {
  world().system<EventManager>().StorageChanged.Raise();
}

}  // namespace game
