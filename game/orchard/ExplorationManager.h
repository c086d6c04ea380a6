#pragma once
// The island as it opens up: counts the open zones, prices the locked ones by that
// count, opens the two bridges (and with them the second and third beverages) at
// their thresholds, and opens the dock once every zone, upgrade and furniture
// piece is had. A bridge counts as one more open zone.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GameEvent.h"
#include "game/core/AvailableBeverages.h"
#include "game/core/SaveData.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class Shape;
}  // namespace engine

namespace game {

class DropZone;
class NewTree;
class OrderManager;
class StoreCamera;
class TankManagement;
class TreeZone;
struct GameSettings;

class ExplorationManager : public engine::Component {
 public:
  // The material property that fades a bridge in: 0 hidden, 1 shown.
  static constexpr const char* kAlphaSlider = "_AlphaSlider";

  // Set in the scene.
  std::vector<NewTree*> lockedZones;  // index = the zone's place in the saved tables
  int32_t levelNumber = 1;            // prices grow with the level (set before Init)
  std::array<int32_t, 2> neededTreeZoneForBridge{};
  std::vector<engine::SceneObject*> bridges;  // first bridge, second bridge, the dock
  std::vector<engine::ParticleEffect*> bridgeShines;
  std::vector<engine::SceneObject*> blockers;
  std::vector<engine::Shape*> counters;
  float durationForBridgeAppearance = 1.0f;
  DropZone* dropZone = nullptr;
  engine::SceneObject* wholeBackground = nullptr;
  const GameSettings* gameSettings = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void Init(const std::array<bool, kSavedZoneCount>& zonesOpened,
            const std::array<int32_t, kSavedZoneCount>& paidMoneyCounts);
  void OpenTrees(TreeZone* treeZone);
  void OpenZone();
  void AddNewTrees(TreeZone* treeZone);
  void OpenNewZone();
  void SetBridges();
  void RefreshZoneCosts();
  void RefreshZonePurchasable();
  void ZoneUnlocked(NewTree& newTree);
  void PaidMoneyForZone(NewTree& newTree, int32_t totalPaidMoney);
  void OpenDockIfNeeded(bool areAllUpgradesDone, bool areAllFurniturePurchased);
  void OpenDock();
  void SetAvailableJuice(AvailableBeverages availableBeverages);
  void SetUnavailableJuice();
  TankManagement* GetDesiredTank(AvailableBeverages beverages) const;

  // While true the scene's own prices hold and a player short of the rest pays nothing.
  bool GetIsTutorialPrice() const;

  // The price of a locked zone when `openZoneCount` zones are open, in level `levelNumber`.
  static int32_t ZoneCost(const GameSettings& settings, int32_t openZoneCount, int32_t levelNumber = 1);

  int32_t openZoneCount() const { return _openZoneCount; }
  int32_t availableJuice() const { return _availableJuice; }
  // 0 lemons only, 1 first bridge, 2 second bridge, 3 the dock.
  int32_t bridgeLevel() const { return _bridgeLevel; }
  bool isDockOpen() const { return _bridgeLevel == 3; }
  // How far the level has come, 0..1: each locked zone opened counts one step, the dock the last.
  float levelProgress() const;

 private:
  EventSubscription _tankOpened;
  // Counts one zone, and one more when the new count meets a bridge's threshold.
  void CountAtStart();
  void ShowBridge(size_t index, bool withShine);
  bool BlockerActive(size_t index) const;
  void Deactivate(std::vector<engine::SceneObject*>& list, size_t index);
  void HideCounter(size_t index);
  void SetActiveBeverages(int32_t count);
  void ActivateTank(AvailableBeverages kind);
  // The tank of a beverage that a bridge brings, locked in its crate until the player opens it.
  void CrateNewTank(AvailableBeverages kind);
  void SetBridgeLevel(int32_t level);
  void UpdateStorageUI();
  void SetBridgeAlpha(size_t index, float alpha);
  void ShowLevelProgress();
  // Each locked zone holds what was paid towards it between 0 and its price: a save
  // that says more opens the zone as fully paid, and the log says what it held.
  void HoldPaymentsToPrices();

  int32_t _openZoneCount = 0;
  int32_t _availableJuice = -1;
  int32_t _bridgeLevel = 0;
  std::array<bool, kSavedZoneCount> _zoneOpenData{};
  OrderManager* _orderManager = nullptr;
  StoreCamera* _storeCamera = nullptr;
  std::vector<TankManagement*> _tanks;
  std::vector<NewTree*> _startedZones;  // the unlock points active at start-up
};

}  // namespace game
