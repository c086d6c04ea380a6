/*
 * Tracks which zones of the level are open and turns their number into bridges, tanks, baskets,
 * beverages on order and prices. Init restores a save: it opens the saved zones, then has
 * SetBridges act once on the resulting count. During play OpenNewZone raises _openZoneCount,
 * crates a new tank at a bridge's threshold and runs SetBridges and the prices again. ZoneUnlocked
 * separately marks the zone in _zoneOpenData, which feeds the level's progress and the test for
 * opening the dock.
 */
#include "game/orchard/ExplorationManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/view/ParticleEffect.h"
#include "engine/view/Renderer.h"
#include "engine/view/Shape.h"
#include "engine/view/ViewTweens.h"
#include "game/cameras/StoreCamera.h"
#include "game/core/EventManager.h"
#include "game/core/GameSettings.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/NewTree.h"
#include "game/store/OrderManager.h"
#include "game/store/TankManagement.h"

namespace game {

namespace {
// One index serves bridges, blockers, counters and bridgeShines alike, so the four lists must keep
// the same order.
constexpr size_t kFirstBridge = 0;
constexpr size_t kSecondBridge = 1;
constexpr size_t kDock = 2;
constexpr float kShineEndLocalZ = -5.0f;
}  // namespace

void ExplorationManager::Awake() {
  engine::World& w = world();
  _orderManager = w.FindObjectOfType<OrderManager>();
  _storeCamera = w.FindObjectOfType<StoreCamera>(true);
  // The second and third tanks wait hidden for their bridges.
  _tanks = w.FindObjectsOfType<TankManagement>(true);
  // Searched without the flag for hidden objects, so price refreshes reach only the zones found
  // here; lockedZones is a separate list, matched to the save by position.
  _startedZones = w.FindObjectsOfType<NewTree>();
  // A tank out of its crate brings its beverage's orders, for the level's whole life.
  _tankOpened = w.system<EventManager>().TankOpened.Subscribe([this](AvailableBeverages kind) { SetAvailableJuice(kind); });
}

void ExplorationManager::OnDestroy() { world().system<EventManager>().TankOpened.Unsubscribe(_tankOpened); }

// Past the end of the table the last price holds, and growth counts from level 1: with costs of
// 100, 200 and 400, growth 0.25, 5 open zones and level 3, the result is 400 * 1.5 = 600. The
// product is a double and is capped before the cast, since a value beyond int32_t could not be
// converted.
int32_t ExplorationManager::ZoneCost(const GameSettings& settings, int32_t openZoneCount, int32_t levelNumber) {
  if (settings.zoneCosts.empty()) return 0;
  const int32_t last = static_cast<int32_t>(settings.zoneCosts.size()) - 1;
  const int32_t base = settings.zoneCosts[static_cast<size_t>(std::clamp(openZoneCount, 0, last))];
  const double growth = 1.0 + static_cast<double>(settings.zoneCostGrowthPerLevel) * (std::max(levelNumber, 1) - 1);
  return static_cast<int32_t>(std::min(std::round(base * growth), static_cast<double>(INT32_MAX)));
}

// The order matters: tanks are hidden before SetBridges shows the ones that are due, bridges start
// at alpha 0 so that ShowBridge can fade them in, and payments are held to prices only after the
// prices are set. Entry i of both arrays belongs to lockedZones[i].
void ExplorationManager::Init(const std::array<bool, kSavedZoneCount>& zonesOpened,
                              const std::array<int32_t, kSavedZoneCount>& paidMoneyCounts) {
  _zoneOpenData = zonesOpened;
  for (TankManagement* tank : _tanks) tank->sceneObject().SetActive(false);
  for (size_t i = 0; i < lockedZones.size() && i < kSavedZoneCount; ++i) {
    NewTree* zone = lockedZones[i];
    if (!zone) continue;
    if (zonesOpened[i])
      zone->OpenZone();
    else
      zone->paidMoney = paidMoneyCounts[i];
  }
  for (size_t i = 0; i < bridges.size(); ++i) SetBridgeAlpha(i, 0.0f);
  SetBridges();
  if (_orderManager) _orderManager->SetAvailableJuices(_availableJuice);
  if (!GetIsTutorialPrice()) RefreshZoneCosts();
  HoldPaymentsToPrices();
  ShowLevelProgress();
}

void ExplorationManager::HoldPaymentsToPrices() {
  for (size_t i = 0; i < lockedZones.size() && i < kSavedZoneCount; ++i) {
    NewTree* zone = lockedZones[i];
    if (!zone || zone->isUnlocked()) continue;
    const int32_t held = std::clamp(zone->paidMoney, 0, std::max(zone->cost, 0));
    if (held == zone->paidMoney) continue;
    // Prices only rise while a level is played: a sum past the price comes from other
    // prices or an edited file. The file keeps it until the zone opens or the level ends.
    world().log().LogWarning("Zone " + std::to_string(i) + " (" + zone->sceneObject().name + "): the save holds " +
                             std::to_string(zone->paidMoney) + " paid towards its price of " +
                             std::to_string(zone->cost) + "; took " + std::to_string(held));
    zone->paidMoney = held;
  }
}

// The dock is a step of its own, so the divisor is at least 1: with 9 zones, 4 of them open and
// the dock closed, the result is 4 / 10 = 0.4. Empty entries of lockedZones count on neither side.
float ExplorationManager::levelProgress() const {
  int32_t steps = 1;  // the dock
  int32_t done = isDockOpen() ? 1 : 0;
  for (size_t i = 0; i < lockedZones.size() && i < kSavedZoneCount; ++i) {
    if (!lockedZones[i]) continue;
    ++steps;
    if (_zoneOpenData[i]) ++done;
  }
  return static_cast<float>(done) / static_cast<float>(steps);
}

void ExplorationManager::ShowLevelProgress() {
  world().system<EventManager>().LevelProgressChanged.Raise(levelProgress());
}

// A bridge takes a step of the count too: with thresholds of 3 and 6, the third zone brings it to
// 3 and on to 4, and two more zones to 6 and on to 7. Bridges are left alone here, as Init calls
// SetBridges after its loop.
void ExplorationManager::CountAtStart() {
  ++_openZoneCount;
  if (_openZoneCount == neededTreeZoneForBridge[0] || _openZoneCount == neededTreeZoneForBridge[1]) ++_openZoneCount;
}

void ExplorationManager::OpenTrees(TreeZone*) {
  CountAtStart();
  if (_orderManager) _orderManager->SetAvailableJuices(_availableJuice);
}

void ExplorationManager::OpenZone() { CountAtStart(); }

void ExplorationManager::AddNewTrees(TreeZone*) {
  if (_orderManager) _orderManager->SetAvailableJuices(_availableJuice);
  OpenNewZone();
}

// Thresholds are met by equality, so the second must be at least 2 above the first: with 3 and 4,
// the skip from 3 to 4 would pass the second without crating its tank.
void ExplorationManager::OpenNewZone() {
  ++_openZoneCount;
  if (_openZoneCount == neededTreeZoneForBridge[0]) {
    CrateNewTank(AvailableBeverages::Strawberry);
    world().system<EventManager>().OnFact(GameFact::FirstBridgeOpened);
    ++_openZoneCount;
  } else if (_openZoneCount == neededTreeZoneForBridge[1]) {
    CrateNewTank(AvailableBeverages::OrangeJuice);
    world().system<EventManager>().OnFact(GameFact::SecondBridgeOpened);
    ++_openZoneCount;
  }
  // SetBridges asks IsTankOpen, so a new tank must be in its crate by now; its beverage joins the
  // orders through TankOpened.
  SetBridges();
  RefreshZoneCosts();
}

// An active blocker marks a bridge that is still to be shown. ShowBridge turns it off, which keeps
// SetBridges from taking that bridge's branch again; a missing blocker reads as already shown.
bool ExplorationManager::BlockerActive(size_t index) const {
  return index < blockers.size() && blockers[index] && blockers[index]->activeSelf();
}

void ExplorationManager::Deactivate(std::vector<engine::SceneObject*>& list, size_t index) {
  if (index < list.size() && list[index]) list[index]->SetActive(false);
}

void ExplorationManager::HideCounter(size_t index) {
  if (index < counters.size() && counters[index]) counters[index]->sceneObject().SetActive(false);
}

void ExplorationManager::SetBridgeAlpha(size_t index, float alpha) {
  if (index >= bridges.size() || !bridges[index]) return;
  for (engine::Renderer* part : bridges[index]->GetComponentsInChildren<engine::Renderer>(true))
    part->material().SetFloat(kAlphaSlider, alpha);
}

void ExplorationManager::ShowBridge(size_t index, bool withShine) {
  if (index < bridges.size() && bridges[index]) {
    bridges[index]->SetActive(true);
    for (engine::Renderer* part : bridges[index]->GetComponentsInChildren<engine::Renderer>(true))
      engine::Tweens::MaterialFloat(*part, kAlphaSlider, 1.0f, durationForBridgeAppearance);
  }
  if (withShine && index < bridgeShines.size() && bridgeShines[index]) {
    engine::ParticleEffect& shine = *bridgeShines[index];
    shine.Play();
    engine::Tweens::LocalMoveZ(shine.transform(), kShineEndLocalZ, durationForBridgeAppearance)
        .SetTarget(shine.sceneObject());
  }
  Deactivate(blockers, index);
  HideCounter(index);
}

void ExplorationManager::ActivateTank(AvailableBeverages kind) {
  if (TankManagement* tank = GetDesiredTank(kind)) tank->sceneObject().SetActive(true);
}

void ExplorationManager::CrateNewTank(AvailableBeverages kind) {
  TankManagement* tank = GetDesiredTank(kind);
  if (!tank) return;
  // Shown first: a tank that has never been shown has not yet taken hold of its crate.
  tank->sceneObject().SetActive(true);
  tank->TurnToCrate();
}

void ExplorationManager::SetActiveBeverages(int32_t count) {
  _availableJuice = count;
  if (_orderManager) _orderManager->SetAvailableJuices(count);
}

void ExplorationManager::SetBridges() {
  ActivateTank(AvailableBeverages::Lemonade);
  // Stops one short of the list, so the last counter keeps its text. Written as j + 1 because
  // size() - 1 would wrap round on an empty list.
  for (size_t j = 0; j + 1 < counters.size() && j < neededTreeZoneForBridge.size(); ++j)
    if (counters[j])
      counters[j]->text = std::to_string(_openZoneCount) + "/" + std::to_string(neededTreeZoneForBridge[j]);

  // The second threshold is tested first, since a count that reaches it also passes the first.
  // Once the bridges that are due have been shown, no branch runs, and the beverages and bridge
  // level stay as they are.
  if (_openZoneCount >= neededTreeZoneForBridge[1] && BlockerActive(kSecondBridge)) {
    ShowBridge(kSecondBridge, true);
    ActivateTank(AvailableBeverages::OrangeJuice);
    if (dropZone) dropZone->OpenBasket(static_cast<int32_t>(AvailableBeverages::OrangeJuice));
    if (TankManagement* tank = GetDesiredTank(AvailableBeverages::OrangeJuice); tank && tank->IsTankOpen())
      SetActiveBeverages(3);
    // A save past both thresholds opens the first bridge with the second.
    ShowBridge(kFirstBridge, false);
    ActivateTank(AvailableBeverages::Strawberry);
    if (dropZone) dropZone->OpenBasket(static_cast<int32_t>(AvailableBeverages::Strawberry));
    SetBridgeLevel(2);
  } else if (_openZoneCount >= neededTreeZoneForBridge[0] && BlockerActive(kFirstBridge)) {
    ShowBridge(kFirstBridge, true);
    ActivateTank(AvailableBeverages::Strawberry);
    if (dropZone) dropZone->OpenBasket(static_cast<int32_t>(AvailableBeverages::Strawberry));
    if (TankManagement* tank = GetDesiredTank(AvailableBeverages::Strawberry); tank && tank->IsTankOpen())
      SetActiveBeverages(2);
    SetBridgeLevel(1);
  } else if (_openZoneCount < neededTreeZoneForBridge[0]) {
    SetActiveBeverages(1);
    SetBridgeLevel(0);
  }
  UpdateStorageUI();
}

void ExplorationManager::SetBridgeLevel(int32_t level) {
  // The dock stays open once it is.
  if (_bridgeLevel == 3) return;
  _bridgeLevel = level;
  if (_storeCamera) _storeCamera->SetBridgeLevel(level);
}

void ExplorationManager::UpdateStorageUI() {
  world().system<EventManager>().StorageChanged.Raise();
}

void ExplorationManager::RefreshZoneCosts() {
  for (NewTree* zone : _startedZones)
    if (!zone->isUnlocked()) zone->AdjustTreeCost(_openZoneCount, levelNumber);
}

void ExplorationManager::RefreshZonePurchasable() {
  for (NewTree* zone : _startedZones)
    if (!zone->isUnlocked()) zone->CheckMoneyEnough();
}

void ExplorationManager::ZoneUnlocked(NewTree& newTree) {
  const auto at = std::find(lockedZones.begin(), lockedZones.end(), &newTree);
  const auto index = static_cast<size_t>(at - lockedZones.begin());
  if (at == lockedZones.end() || index >= kSavedZoneCount) {
    world().log().LogWarning("ExplorationManager: " + newTree.sceneObject().name +
                             " is not a locked zone of the level");
    return;
  }
  // Written before the events, since both the progress and the raised zone data are read from it.
  _zoneOpenData[index] = true;
  ShowLevelProgress();
  world().system<EventManager>().ZonesOpenedChanged.Raise(_zoneOpenData);
}

void ExplorationManager::PaidMoneyForZone(NewTree& newTree, int32_t totalPaidMoney) {
  const auto at = std::find(lockedZones.begin(), lockedZones.end(), &newTree);
  if (at == lockedZones.end()) return;
  world().system<EventManager>().PaidForZone.Raise(static_cast<int32_t>(at - lockedZones.begin()), totalPaidMoney);
}

// Every saved slot must be open, including slots with no zone in lockedZones, which levelProgress
// leaves out.
void ExplorationManager::OpenDockIfNeeded(bool areAllUpgradesDone, bool areAllFurniturePurchased) {
  const bool allZones = std::all_of(_zoneOpenData.begin(), _zoneOpenData.end(), [](bool open) { return open; });
  if (areAllUpgradesDone && allZones && areAllFurniturePurchased) OpenDock();
}

void ExplorationManager::OpenDock() {
  world().system<EventManager>().OnFact(GameFact::DockOpened);
  if (wholeBackground) wholeBackground->SetActive(false);
  ShowBridge(kDock, true);
  SetBridgeLevel(3);
  ShowLevelProgress();
}

// The hook may be unset, and calling an empty std::function throws; unset reads as no tutorial
// prices.
bool ExplorationManager::GetIsTutorialPrice() const {
  const std::function<bool()>& prices = world().system<EventManager>().AreTutorialPricesOn;
  return prices && prices();
}

// Relies on tanks being opened in the order of the enum: a kind's value plus one is the number of
// beverages up to it, so a kind of value 1 gives 2. The count is replaced, not raised to a
// maximum.
void ExplorationManager::SetAvailableJuice(AvailableBeverages availableBeverages) {
  SetActiveBeverages(static_cast<int32_t>(availableBeverages) + 1);
}

void ExplorationManager::SetUnavailableJuice() { SetActiveBeverages(-1); }

// Gives the first match, or null when no tank of that kind was found in Awake, so callers test the
// result.
TankManagement* ExplorationManager::GetDesiredTank(AvailableBeverages beverages) const {
  for (TankManagement* tank : _tanks)
    if (tank->tankType == beverages) return tank;
  return nullptr;
}

}  // namespace game
