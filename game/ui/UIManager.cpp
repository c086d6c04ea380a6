/*
 * Connects the game's events to the widgets of the HUD. Awake subscribes handlers that pass
 * storage, progress, side, hint, upgrade and bill events to the methods below, and OnDestroy
 * undoes this. Most widgets are optional, and a null one makes its call do nothing. The pointer
 * test works the other way round: other code asks it through a callback placed in EventManager.
 */
#include "game/ui/UIManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/view/Camera.h"
#include "game/core/EventManager.h"
#include "game/core/UpgradeDisplayValues.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/FruitAmountDisplayController.h"
#include "game/ui/LevelProgressUI.h"
#include "game/ui/SwerveTutorial.h"
#include "game/ui/UpgradeUIController.h"
#include "game/ui/WinCanvasController.h"
#include "game/widgets/WelcomeCanvas.h"

namespace game {

namespace {
// Where a bill ends beside the point under the coin icon.
constexpr engine::Vector3 kMoneyArrivalOffset{4.0f, 4.0f, 4.0f};
}  // namespace

// Null entries are skipped, so a list may have unfilled places.
void UIManager::SetAllActive(const std::vector<engine::SceneObject*>& objects, bool active) {
  for (engine::SceneObject* o : objects)
    if (o) o->SetActive(active);
}

// The available items of the side being left are hidden, while those of the side being entered
// stay as they are; showing them is not done here. OpenOutStoreButtons mirrors this.
void UIManager::OpenInStoreButtons() {
  SetAllActive(inStoreButtons, true);
  SetAllActive(outStoreButtons, false);
  SetAllActive(availableOutStoreUIItems, false);
}

void UIManager::OpenOutStoreButtons() {
  SetAllActive(inStoreButtons, false);
  SetAllActive(outStoreButtons, true);
  SetAllActive(availableInStoreUIItems, false);
}

void UIManager::Awake() {
  _fruitAmountDisplayController = world().FindObjectOfType<FruitAmountDisplayController>();
  // Followed for the interface's whole life, shown or not.
  EventManager& events = world().system<EventManager>();
  // These handlers capture this, so they must not outlive the manager; _events keeps them together
  // for OnDestroy to clear.
  _events.Add(events.StorageChanged, [this] { UpdateStorageUI(); });
  _events.Add(events.LevelProgressChanged, [this](float progress) { SetLevelProgress(progress); });
  _events.Add(events.PlayerSideChanged, [this](bool inside) {
    if (inside)
      OpenInStoreButtons();
    else
      OpenOutStoreButtons();
  });
  _events.Add(events.SwipeHintWanted, [this](bool wanted) {
    if (wanted)
      StartSwerveTutorial();
    else
      StopSwerveTutorial();
  });
  _events.Add(events.UpgradeValuesChanged, [this](const UpgradeDisplayValues& v) { SetUpgradeLevelsAndCosts(v); });
  _events.Add(events.BillFlewToCounter,
              [this](engine::SceneObject* bill, engine::Vector3 rotation, float duration, engine::Vector3 from) {
                // The coin counter, shown or not.
                if (auto* coins = world().FindObjectOfType<CurrencyUI>(true))
                  UIMoneyTween(*bill, coins->transform(), rotation, duration, from);
              });
  // A single callback slot rather than a subscription, so _events does not cover it and OnDestroy
  // resets it by hand.
  events.IsPointerOffTheInterface = [this] { return IsMouseOnNonUISpace(); };
}

void UIManager::OnDestroy() {
  _events.Clear();
  world().system<EventManager>().IsPointerOffTheInterface = nullptr;
}

void UIManager::UpdateStorageUI() {
  if (_fruitAmountDisplayController) _fruitAmountDisplayController->UpdateEmptinessUI();
}

void UIManager::SetUpgradeLevelsAndCosts(const UpgradeDisplayValues& v) {
  UpgradeUIController* rows = upgradeButtonsUIController;
  // Without the upgrade rows the storage labels are still refreshed, so both paths end in
  // UpdateStorageUI.
  if (!rows) {
    UpdateStorageUI();
    return;
  }
  rows->SetStrawberryLevelAndCost(v.strawberry.level, v.strawberry.cost, v.strawberry.affordable, v.strawberry.last,
                                  v.strawberry.prepTime, v.strawberry.chargedPrice);
  rows->SetLemonadeLevelAndCost(v.lemonade.level, v.lemonade.cost, v.lemonade.affordable, v.lemonade.last,
                                v.lemonade.prepTime, v.lemonade.chargedPrice);
  rows->SetOrangeLevelAndCost(v.orange.level, v.orange.cost, v.orange.affordable, v.orange.last, v.orange.prepTime,
                              v.orange.chargedPrice);
  rows->SetCustomerSlotCountAndCost(v.customerSlots.level, v.customerSlots.cost, v.customerSlots.affordable,
                                    v.customerSlots.last);
  rows->SetWorkerLevelAndCount(v.workers.level, v.workers.cost, v.workers.affordable, v.workers.last);
  // Both results are stored before they are combined. Calling the two setters inside the || would
  // skip the stack row whenever speed can be bought, leaving its labels out of date.
  const bool speed = rows->SetPlayerLevelAndCost(v.speed.level, v.speed.cost, v.speed.affordable, v.speed.last);
  const bool stack = rows->SetStackLevelAndCost(v.stack.level, v.stack.cost, v.stack.affordable, v.stack.last);
  rows->SetPlayerUpgradable(speed || stack);
  rows->SetPlayerEffects(v.speed.effect, v.speed.nextEffect, static_cast<int32_t>(v.stack.effect),
                         static_cast<int32_t>(v.stack.nextEffect));
  UpdateStorageUI();
}

// The hint's object is up only while a tree is shaken; its images are also the
// tutorial's to hide and show again around a camera view, which then brings back
// nothing unless the hint is up.
void UIManager::StartSwerveTutorial() {
  // StopSwerveTutorial disables the images as well as the object, so activating the object alone
  // would bring back an invisible hand; Show has to run too.
  if (!swerveTutorial) return;
  swerveTutorial->sceneObject().SetActive(true);
  swerveTutorial->Show();
  swerveTutorial->StartTutorialTween();
}

void UIManager::StopSwerveTutorial() {
  if (!swerveTutorial) return;
  swerveTutorial->StopTutorialTween();
  swerveTutorial->Hide();
  swerveTutorial->sceneObject().SetActive(false);
}

bool UIManager::IsMouseOnNonUISpace() {
  const engine::Vector2 pointer = world().system<engine::UiSystem>().pointerPosition();
  // One list for every raycaster: hits of earlier canvases stay in it.
  std::vector<engine::UiRaycastResult> hits;
  for (engine::GraphicRaycaster* raycaster : uiGraphicRaycasters) {
    if (!raycaster) continue;
    raycaster->Raycast(pointer, hits);
    // Going over earlier hits again is harmless: one that counted as interface would already have
    // returned false. An element outside uiLayer and without the tag does not block, so the
    // pointer can be over it and the result still be true.
    for (const engine::UiRaycastResult& hit : hits) {
      if (!hit.sceneObject) continue;
      if (engine::LayerMask::Contains(uiLayer, hit.sceneObject->layer) || hit.sceneObject->CompareTag("Button"))
        return false;
    }
  }
  return true;
}

// moneyIndicator serves twice, as the place to fly to and as the bill's new parent; chestposition
// is where the flight begins.
void UIManager::UIMoneyTween(engine::SceneObject& money, engine::Transform& moneyIndicator, engine::Vector3,
                             float tweenDuration, engine::Vector3 chestposition) {
  // The icon's place on the screen, then the world point the main camera shows
  // there at the depth of the interface's plane.
  engine::Vector2 screen;
  // A RectTransform gives its screen point directly. Any other transform is projected, through the
  // canvas's event camera or, with no canvas, the main camera.
  if (const auto* rect = moneyIndicator.sceneObject().GetComponent<engine::RectTransform>()) {
    screen = rect->screenPivot();
  } else {
    const engine::Camera* uiCamera = uiCanvas ? uiCanvas->eventCamera() : engine::Camera::main(world());
    if (!uiCamera) return;
    const engine::Vector3 s = uiCamera->WorldToScreenPoint(moneyIndicator.position());
    screen = {s.x, s.y};
  }
  const engine::Camera* camera = engine::Camera::main(world());
  // Both camera checks come before the bill is touched, so a failed call leaves it with its
  // parent, position and active state unchanged.
  if (!camera) return;
  const float depth = uiCanvas ? uiCanvas->planeDistance : 10.0f;
  // Worked out once, at the start: a camera that moves during the flight does not bend the path. A
  // point at (2, 1, 10) becomes an arrival at (6, 5, 14).
  const engine::Vector3 arrival = camera->ScreenToWorldPoint({screen.x, screen.y, depth}) + kMoneyArrivalOffset;

  money.transform().SetParent(&moneyIndicator);
  // Set after the parent, so the flight starts at chestposition whatever reparenting did to the
  // position, and before activation, so the bill is not seen at its old place.
  money.transform().SetPosition(chestposition);
  money.SetActive(true);
  // The callback keeps a pointer to the bill itself, so the object has to exist until the tween
  // completes.
  engine::SceneObject* bill = &money;
  engine::Tweens::Move(money.transform(), arrival, tweenDuration).OnComplete([bill] { bill->SetActive(false); });
}

void UIManager::ShowWinCanvas(int32_t achievedScore, int32_t totalScore, bool isHighScore) {
  // Reordering and showing are independent: the score still appears when there is no coin panel.
  if (currencyPanel) currencyPanel->transform().SetSiblingIndex(kCurrencyPanelIndexOverWinScreen);
  if (winCanvasController) winCanvasController->SetAndShowScore(achievedScore, totalScore, isHighScore);
}

void UIManager::SetCoin(int32_t coinAmount) {
  if (currencyUI) currencyUI->SetCurrencyAmount(coinAmount);
}

// Passed on unscaled despite the parameter's name: half a level is 0.5, not 50.
void UIManager::SetLevelProgress(float percent) {
  if (levelProgressUI) levelProgressUI->SetSliderValuePercent(percent);
}

void UIManager::SetLevelNumber(int32_t levelNumber) {
  if (levelProgressUI) levelProgressUI->SetLevelNumber(levelNumber);
}

// This method hides the type of the same name inside the class, which is why the field is declared
// as game::WelcomeCanvas.
void UIManager::WelcomeCanvas() {
  if (welcomeCanvas) welcomeCanvas->AnimateAndDisappear();
}

}  // namespace game
