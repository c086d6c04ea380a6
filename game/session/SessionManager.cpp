/*
 * Runs one level's session: it connects game events to the save record and passes the results to
 * the managers and the screen. Awake finds or makes the boot object, OnEnable subscribes the
 * handlers, and Start takes the save system from the boot object and sets the managers up from the
 * record. Handlers for money, purchases and zones change the record first and then refresh what
 * depends on it. Level completion shows the win screen, and the next and retry events share
 * _leaving so that only one of them loads a scene.
 */
#include "game/session/SessionManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "engine/services/Services.h"
#include "engine/ui/InputDispatcher.h"
#include "game/cameras/CameraRevolver.h"
#include "game/core/EventManager.h"
#include "game/core/HighScoreManager.h"
#include "game/core/RecordKeeper.h"
#include "game/core/SaturatingMath.h"
#include "game/core/SaveSystem.h"
#include "game/core/UpgradeLevels.h"
#include "game/economy/AchievementManagerSingleton.h"
#include "game/economy/FurnitureManager.h"
#include "game/economy/UpgradeManager.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/orchard/ExplorationManager.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/session/LevelLoader.h"
#include "game/session/PersistentManagerRoot.h"
#include "game/store/CustomerManager.h"
#include "game/store/WorkerManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/ConfettiHandler.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/LevelProgressUI.h"
#include "game/ui/LevelSwitchCurtain.h"
#include "game/ui/UIManager.h"
#include "game/widgets/WelcomeCanvas.h"

namespace game {

namespace {
constexpr double kNextLevelWaitSeconds = 2.0;

// Accepts text only when all of it is one number in range: "30" gives 30, while "30fps", an empty
// text and "3000000000" give nothing.
std::optional<int32_t> ParseInt(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}
}  // namespace

void SessionManager::Awake() {
  engine::World& w = world();
  _root = w.FindObjectOfType<PersistentManagerRoot>();
  if (!_root && persistentManagerRootPrefab) {
    // The level was opened without the boot scene: make the boot object, which
    // must then leave loading to this scene.
    engine::SceneObject& boot = w.Instantiate(*persistentManagerRootPrefab);
    _root = boot.GetComponentInChildren<PersistentManagerRoot>();
    // The object's own Awake sets this to true, so it is cleared only after Instantiate, and
    // before its Boot routine reads it.
    if (_root) _root->isUsingPreloadScene = false;
  }
  w.screen().neverSleep = true;
  if (!w.FindObjectOfType<engine::InputDispatcher>() && eventSystemPrefab) {
    engine::SceneObject& dispatcher = w.Instantiate(*eventSystemPrefab);
    // It outlives this scene, so the search above finds it in the next level and no second one is
    // made.
    w.DontDestroyOnLoad(dispatcher);
  }
}

void SessionManager::OnEnable() {
  EventManager& events = world().system<EventManager>();
  _events.Add(events.CoinCollected, [this](int32_t a) { HandleCoinCollected(a); });
  _events.Add(events.LevelCompleted, [this] { HandleLevelCompleted(); });
  _events.Add(events.NextClicked, [this] { HandleNextClicked(); });
  _events.Add(events.RetryClicked, [this] { HandleRetryClicked(); });
  _events.Add(events.UpgradePurchased, [this](int32_t c) { HandleUpgradePurchased(c); });
  _events.Add(events.FurnitureActivated, [this] { HandleFurnitureActivated(); });
  _events.Add(events.ZonesOpenedChanged, [this](const auto& open) { ZoneUnlocked(open); });
  _events.Add(events.PaidForZone, [this](int32_t zone, int32_t paid) { SavePaidMoneyForZone(zone, paid); });
  _events.Add(events.TutorialStageReached, [this](int32_t stage) { SaveTutorialStage(stage); });
}

void SessionManager::OnDisable() { _events.Clear(); }

void SessionManager::Start() {
  // Comes before the check for the boot object, so the frame rate is set even when the session
  // cannot start.
  ApplyRemoteFrameRate();
  if (!_root) {
    world().log().LogError("SessionManager: no boot object and no template to make one");
    return;
  }
  _saves = &_root->GetSaveSystem();
  InitializeSession();
}

void SessionManager::ApplyRemoteFrameRate() {
  engine::RemoteConfig& remote = world().system<engine::Services>().remoteConfig();
  if (remote.IsReady()) {
    const std::string text = remote.GetValue("target_framerate", std::to_string(targetFramerate));
    // A value that is not an integer keeps the current rate.
    if (const std::optional<int32_t> parsed = ParseInt(text))
      targetFramerate = *parsed;
    else
      world().log().LogWarning("Remote target_framerate is not an integer: keeping " + std::to_string(targetFramerate));
  }
  world().time().SetTargetFrameRate(targetFramerate);
}

// Managers are filled from the record before anything that asks them: OpenDockIfNeeded near the
// end reads the furniture, upgrade and exploration managers, and StartSession sets the walking
// speed after the upgrade levels have been applied.
void SessionManager::InitializeSession() {
  const SaveData& record = _saves->Record();
  if (levelProgressUI) levelProgressUI->SetLevelNumber(record.levelNumber);
  ShowCoins();
  if (furnitureManager) {
    furnitureManager->InitializeFurniture(record.furniturePurchased);
    furnitureManager->RefreshFurnitureUI(record.coin);
  }
  if (auto* achievements = AchievementManagerSingleton::Instance(world()))
    achievements->SetAchievementsValue(
        record.totalFruitCollected[0], record.totalFruitJuiceSold[0], record.totalFruitCollected[1],
        record.totalFruitJuiceSold[1], record.totalFruitCollected[2], record.totalFruitJuiceSold[2],
        record.totalCustomerCame, record.totalMoneyMade, record.totalMoneySpend, record.totalTrashedFruit);
  ApplyUpgradeData();
  if (record.tutorialStage >= 0 && uiManager) uiManager->OpenInStoreButtons();
  if (record.comingFromOldStage) {
    if (auto* curtain = world().FindObjectOfType<LevelSwitchCurtain>()) curtain->PlayStartCurtain();
    // Cleared once used, so opening the same level again does not replay the curtain.
    _saves->Change([](SaveData& r) { r.comingFromOldStage = false; });
  }
  // A fresh tutorial saves its first stage.
  if (tutorialManager) tutorialManager->StartTutorial(record.tutorialStage);
  if (explorationManager) {
    explorationManager->levelNumber = record.levelNumber;
    explorationManager->Init(record.zonesOpened, record.paidMoneyForZones);
  }
  // Customers start walking in once the slot count is applied; then the hired workers come.
  if (customerManager) customerManager->InitilizeCustomerSlots();
  if (workerManager) workerManager->SpawnWorkers();
  _initialPlayTime = record.playTime;
  // The keeper continues from the saved time; OnApplicationFocus later writes its CurrentPlayTime
  // back to the record.
  world().system<RecordKeeper>().SetPlayTimeAtSessionStart(_initialPlayTime);
  if (auto* welcome = world().FindObjectOfType<WelcomeCanvas>()) welcome->AnimateAndDisappear();
  if (uiManager) uiManager->StopSwerveTutorial();
  // A player who already owned everything raises no purchase event, so the dock is checked here
  // too.
  OpenDockIfNeeded();
  StartSession();
  world().system<engine::Services>().analytics().AddProgressionEvent(engine::ProgressionStatus::Start,
                                                                     std::to_string(record.levelNumber));
}

void SessionManager::ApplyUpgradeData() {
  if (!upgradeManager) return;
  const SaveData& r = _saves->Record();
  upgradeManager->SetUpgradeData(r.coin, r.strawberryLevel, r.lemonadeLevel, r.orangeLevel, r.customerSlotsCount,
                                 r.workerCount, r.playerLevel, r.stackLimitLevel);
}

void SessionManager::StartSession() {
  // Movement is allowed even when the coordinator or the settings are missing; only the speed
  // setup needs them.
  if (joystickPlayerMovementController) joystickPlayerMovementController->isMoving = true;
  if (!playerMovementCoordinator || !gameSettings) return;
  // This is the base speed; the bought speed below replaces it when playerLevel is above 0 and
  // RowAt finds a row. The boosted speed is not set here but by the controller's own
  // UpgradeLevelsChanged handler.
  playerMovementCoordinator->SetSpeed(gameSettings->initialPlayerSpeed);
  // A game started again in the middle of a level keeps the speed its player bought.
  const int32_t speedLevel = _saves->Record().playerLevel;
  if (speedLevel > 0 && joystickPlayerMovementController)
    if (const auto* row = RowAt(gameSettings->characterSpeedUpgrade, speedLevel))
      joystickPlayerMovementController->SetSpeed(row->characterSpeed);
}

void SessionManager::RefreshFurnitureShop() {
  if (furnitureManager) furnitureManager->RefreshFurnitureUI(_saves->Record().coin);
}

void SessionManager::ShowCoins() {
  if (currencyUI) currencyUI->SetCurrencyAmount(_saves->Record().coin);
}

void SessionManager::HandleCoinCollected(int32_t coinAmount) {
  if (!_root) return;
  // Only gains count as earnings: amounts of 50, -20 and 30 leave 80 earned while the balance
  // rises by 60.
  if (coinAmount > 0) _coinsEarned = SaturatingAdd(_coinsEarned, coinAmount);
  _saves->Change([coinAmount](SaveData& r) { r.coin = SaturatingAdd(r.coin, coinAmount); });
  ShowCoins();
  RefreshFurnitureShop();
  // Only what the balance covers changes: the levels and what they tune stay as they are.
  if (upgradeManager) upgradeManager->SetBalance(_saves->Record().coin);
  RefreshZones();
}

void SessionManager::HandleUpgradePurchased(int32_t cost) {
  if (!_root) return;
  // The event carries only a cost, not what was bought, so all levels and the furniture list are
  // copied. One Change holds both the goods and the payment, so they enter the record together.
  _saves->Change([this, cost](SaveData& record) {
    if (upgradeManager) {
      record.strawberryLevel = upgradeManager->GetStrawberryLevel();
      record.lemonadeLevel = upgradeManager->GetLemonadeLevel();
      record.orangeLevel = upgradeManager->GetOrangeLevel();
      record.customerSlotsCount = upgradeManager->GetCustomerCount();
      record.workerCount = upgradeManager->GetWorkerCount();
      record.playerLevel = upgradeManager->GetPlayerSpeedLevel();
      record.stackLimitLevel = upgradeManager->GetStackLevel();
    }
    if (furnitureManager) record.furniturePurchased = furnitureManager->GetActiveFurnitureList();
    // Widened to 64 bits before the minus, since negating the smallest int32_t would overflow. A
    // coin of 500 and a cost of 120 leave 380.
    record.coin = SaturatingAdd(record.coin, -int64_t{cost});
  });
  ShowCoins();
  RefreshFurnitureShop();
  // A bought level was told by the upgrade manager as it rose: what changes here is the balance.
  if (upgradeManager) upgradeManager->SetBalance(_saves->Record().coin);
  RefreshZones();
  OpenDockIfNeeded();
}

void SessionManager::HandleFurnitureActivated() {
  if (!_root) return;
  // The piece was written with its purchase: the record changes only if the list did.
  if (furnitureManager) {
    std::vector<FurnitureType> active = furnitureManager->GetActiveFurnitureList();
    // Compared element by element, so the same pieces in another order also count as a change.
    if (active != _saves->Record().furniturePurchased)
      _saves->Change([&active](SaveData& r) { r.furniturePurchased = std::move(active); });
  }
  // The rows show the price that the furniture now charges.
  if (upgradeManager) upgradeManager->SetBalance(_saves->Record().coin);
}

void SessionManager::ZoneUnlocked(const std::array<bool, kSavedZoneCount>& zoneOpenData) {
  _saves->Change([&zoneOpenData](SaveData& r) { r.zonesOpened = zoneOpenData; });
  OpenDockIfNeeded();
}

void SessionManager::RefreshZones() {
  if (explorationManager) explorationManager->RefreshZonePurchasable();
}

void SessionManager::OpenDockIfNeeded() {
  if (!explorationManager || !upgradeManager) return;
  // Without the furniture shop, every piece is owned once the record lists all six.
  bool allFurniture = true;
  if (furnitureManager) {
    allFurniture = furnitureManager->AreAllFurniturePurchased();
  } else {
    const std::vector<FurnitureType>& owned = _saves->Record().furniturePurchased;
    // Each piece is looked up by itself, so duplicates cannot stand in for a missing one: 0, 1, 2,
    // 3, 4, 4 has six entries but lacks piece 5.
    for (int32_t piece = 0; piece < kFurnitureTypeCount; ++piece)
      allFurniture =
          allFurniture && std::find(owned.begin(), owned.end(), static_cast<FurnitureType>(piece)) != owned.end();
  }
  explorationManager->OpenDockIfNeeded(upgradeManager->AreAllUpgradesDone(), allFurniture);
}

void SessionManager::SavePaidMoneyForZone(int32_t zoneIndex, int32_t totalPaidMoney) {
  // Checked before the cast to size_t, which would turn -1 into a huge index.
  if (zoneIndex < 0 || zoneIndex >= static_cast<int32_t>(kSavedZoneCount)) {
    world().log().LogWarning("SavePaidMoneyForZone: zone index " + std::to_string(zoneIndex) + " out of range");
    return;
  }
  // The amount is the total so far and replaces the old one: 100 and then 250 leave 250, not 350.
  _saves->Change([=](SaveData& r) { r.paidMoneyForZones[static_cast<size_t>(zoneIndex)] = totalPaidMoney; });
}

void SessionManager::SaveTutorialStage(int32_t stage) {
  _saves->Change([stage](SaveData& r) { r.tutorialStage = stage; });
}

// After NextLevelRoutine has copied the record into _leftWith, callers get that copy, so
// LoadNextLevel's changes to the live record do not show in the level being left.
const SaveData& SessionManager::heldRecord() const { return _leftWith ? *_leftWith : _saves->Record(); }

int32_t SessionManager::GetCurrentLevel() { return _root->GetSaveSystem().Record().levelNumber; }

float SessionManager::GetCurrentPlayTime() const { return world().system<RecordKeeper>().CurrentPlayTime(); }

// Play time is stored on both gaining and losing focus, but only a loss forces a sync, after the
// Change so that the new time is included. _saves stays null until Start, hence the second check.
void SessionManager::OnApplicationFocus(bool hasFocus) {
  if (!_root || !_saves) return;
  const float playTime = GetCurrentPlayTime();
  _saves->Change([playTime](SaveData& r) { r.playTime = playTime; });
  if (!hasFocus) _root->GetSaveSystem().Sync();
}

void SessionManager::OnApplicationQuit() { OnApplicationFocus(false); }

void SessionManager::HandleLevelCompleted() {
  if (!_root) return;
  StartRoutine(LevelCompletedRoutine());
}

engine::Routine SessionManager::LevelCompletedRoutine() {
  if (highScoreManager) highScoreManager->CalculateScore(_saves->Record().playerHighScore);
  // Both amounts are read before the wait, so coins collected during it do not alter the win
  // screen. With a balance of 500 and 120 earned, it counts from 380.
  const int32_t total = _saves->Record().coin;
  const int32_t score = _coinsEarned;
  if (confettiHandler) confettiHandler->PopConfetti();
  // The record is written as the level ends, whether or not this frame changed it.
  _saves->Change([](SaveData&) {});
  if (revolverCamera) revolverCamera->StartRevolvingAroundPlayer();
  co_await engine::Wait(gameSettings ? gameSettings->levelEndingWaitDuration : 2.0f);
  // The level pays as it goes, so its earnings are in the balance already: the
  // screen counts up to the balance from what it was without them.
  if (uiManager) uiManager->ShowWinCanvas(score, total - score, false);
}

void SessionManager::HandleNextClicked() {
  // A second raise while the level is being left would skip a level.
  if (_leaving || !_root) return;
  // Nothing here clears the flag: it holds until the loaded scene brings a new SessionManager, and
  // it also blocks HandleRetryClicked.
  _leaving = true;
  StartRoutine(NextLevelRoutine());
}

engine::Routine SessionManager::NextLevelRoutine() {
  if (playerMovementCoordinator) playerMovementCoordinator->StopMoving();
  if (auto* curtain = world().FindObjectOfType<LevelSwitchCurtain>()) curtain->PlayEndCurtain();
  co_await engine::Wait(kNextLevelWaitSeconds);
  // Sent before LoadNextLevel raises the number: finishing level 7 reports 7, although the record
  // then moves on to 8.
  world().system<engine::Services>().analytics().AddProgressionEvent(engine::ProgressionStatus::Complete,
                                                                     std::to_string(_saves->Record().levelNumber));
  // This session's level ends here: what it shows stays as it was while the next level loads.
  _leftWith = _saves->Record();
  _root->GetLevelLoader().LoadNextLevel();
}

void SessionManager::HandleRetryClicked() {
  // Like moving on: a second tap while the level reloads would build it twice.
  if (_leaving || !_root) return;
  _leaving = true;
  // Loads the scene of lastPlayedUniqueLevel at once, with no wait or curtain, and leaves the
  // level number as it is.
  _root->GetLevelLoader().ReloadLevel();
}

}  // namespace game
