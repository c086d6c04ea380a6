#pragma once
// One per level scene: connects the scene to the boot object, brings the scene
// into the state the save record describes, writes every change of progress to
// the save file, and moves on at the end of the level.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/core/GameEvent.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveData.h"

namespace game {

class CameraRevolver;
class ConfettiHandler;
class ExplorationManager;
class CurrencyUI;
class CustomerManager;
class FurnitureManager;
class WorkerManager;
class HighScoreManager;
class JoystickPlayerMovementController;
class PlayerMovementCoordinator;
class UpgradeManager;
class LevelProgressUI;
class PersistentManagerRoot;
class SaveSystem;
class TutorialManager;
class UIManager;

class SessionManager : public engine::Component {
 public:
  // Set in the scene.
  const engine::Template* persistentManagerRootPrefab = nullptr;
  const engine::Template* eventSystemPrefab = nullptr;
  HighScoreManager* highScoreManager = nullptr;
  const GameSettings* gameSettings = nullptr;
  // The HUD's level label and coin counter.
  LevelProgressUI* levelProgressUI = nullptr;
  CurrencyUI* currencyUI = nullptr;
  UIManager* uiManager = nullptr;
  ConfettiHandler* confettiHandler = nullptr;
  JoystickPlayerMovementController* joystickPlayerMovementController = nullptr;
  PlayerMovementCoordinator* playerMovementCoordinator = nullptr;
  CameraRevolver* revolverCamera = nullptr;
  UpgradeManager* upgradeManager = nullptr;
  CustomerManager* customerManager = nullptr;
  WorkerManager* workerManager = nullptr;
  TutorialManager* tutorialManager = nullptr;
  ExplorationManager* explorationManager = nullptr;
  FurnitureManager* furnitureManager = nullptr;

  int32_t targetFramerate = 60;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  // Quitting writes the play time as losing focus does.
  void OnApplicationQuit() override;

  void InitializeSession();
  void ZoneUnlocked(const std::array<bool, kSavedZoneCount>& zoneOpenData);
  void SavePaidMoneyForZone(int32_t zoneIndex, int32_t totalPaidMoney);
  void SaveTutorialStage(int32_t stage);
  int32_t GetCurrentLevel();
  float GetCurrentPlayTime() const;

  // The player's record as the game holds it; once the next level is loading, the
  // record as this level left it.
  const SaveData& heldRecord() const;
  // True once the session holds a record (from its start on).
  bool isInitialised() const { return _saves != nullptr; }
  float initialPlayTime() const { return _initialPlayTime; }
  bool isLeaving() const { return _leaving; }
  // Coins gained in this level since its scene started: the level's score.
  int32_t coinsEarned() const { return _coinsEarned; }

 private:
  void HandleCoinCollected(int32_t coinAmount);
  void HandleUpgradePurchased(int32_t cost);
  void HandleFurnitureActivated();
  void HandleLevelCompleted();
  void HandleNextClicked();
  void HandleRetryClicked();
  engine::Routine LevelCompletedRoutine();
  engine::Routine NextLevelRoutine();
  void ApplyRemoteFrameRate();
  void ShowCoins();
  void RefreshFurnitureShop();
  // The balance and the upgrade levels of the held record to the upgrade manager.
  void ApplyUpgradeData();
  // The player may walk: the last step of the initialisation.
  void StartSession();
  // The island's zones and dock follow the balance and the purchases.
  void RefreshZones();
  void OpenDockIfNeeded();

  PersistentManagerRoot* _root = nullptr;
  SaveSystem* _saves = nullptr;  // holds and writes the record, from the session's start
  std::optional<SaveData> _leftWith;
  float _initialPlayTime = 0.0f;
  bool _leaving = false;
  int32_t _coinsEarned = 0;
  EventSubscriptions _events;  // while enabled
};

}  // namespace game
