#pragma once
// The hub of the HUD that other parts of the game call: the button sets for
// inside and outside the store, the swipe hint, whether the pointer is over the
// interface, money bills flying to the coin counter, and the level-complete screen.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GameEvent.h"
#include "engine/core/Vector3.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class CurrencyUI;
class FruitAmountDisplayController;
class LevelProgressUI;
class SwerveTutorial;
class UpgradeUIController;
struct UpgradeDisplayValues;
class WelcomeCanvas;
class WinCanvasController;

class UIManager : public engine::Component {
 public:
  game::WelcomeCanvas* welcomeCanvas = nullptr;
  engine::RectTransform* currencyPanel = nullptr;
  LevelProgressUI* levelProgressUI = nullptr;
  CurrencyUI* currencyUI = nullptr;
  SwerveTutorial* swerveTutorial = nullptr;
  UpgradeUIController* upgradeButtonsUIController = nullptr;
  WinCanvasController* winCanvasController = nullptr;
  // The canvases whose elements count as interface for IsMouseOnNonUISpace, in order.
  std::vector<engine::GraphicRaycaster*> uiGraphicRaycasters;
  engine::Canvas* uiCanvas = nullptr;
  // Found in the scene when the manager is created.
  FruitAmountDisplayController* _fruitAmountDisplayController = nullptr;
  std::vector<engine::SceneObject*> inStoreButtons;
  std::vector<engine::SceneObject*> outStoreButtons;
  std::vector<engine::SceneObject*> availableInStoreUIItems;
  std::vector<engine::SceneObject*> availableOutStoreUIItems;
  // The layers (a mask) whose elements count as interface; elements tagged
  // "Button" count whatever their layer.
  int32_t uiLayer = 0;

  // The position the coin panel takes among its parent's children when the
  // level-complete screen shows, so that it is drawn over the screen.
  static constexpr int kCurrencyPanelIndexOverWinScreen = 4;

  void Awake() override;
  void OnDestroy() override;

  void OpenInStoreButtons();
  void OpenOutStoreButtons();
  // Fills the upgrade rows, strawberry, lemonade, orange, slots, workers, speed,
  // stack, and shows the player-upgrade indicator when speed or stack can be bought.
  void SetUpgradeLevelsAndCosts(const UpgradeDisplayValues& values);
  // The basket labels, after fruit went into or out of a basket or the bridges were set.
  void UpdateStorageUI();
  void StartSwerveTutorial();
  void StopSwerveTutorial();
  // True when the pointer (the first touch, else the mouse) is not over the interface.
  bool IsMouseOnNonUISpace();
  // Flies a money bill from a world position to the coin icon and hides it on
  // arrival (which gives it back to its pool). finalRotation is not used.
  void UIMoneyTween(engine::SceneObject& money, engine::Transform& moneyIndicator, engine::Vector3 finalRotation,
                    float tweenDuration, engine::Vector3 chestposition);
  // Brings the coin panel over the level-complete screen and shows the screen.
  void ShowWinCanvas(int32_t achievedScore, int32_t totalScore, bool isHighScore);
  void SetCoin(int32_t coinAmount);
  void SetLevelNumber(int32_t levelNumber);
  // How far the level has come, 0..1, on the level label's slider.
  void SetLevelProgress(float percent);
  void WelcomeCanvas();
  // The game has no fail condition: there is nothing to show.
  void ShowFailCanvas() {}

 private:
  EventSubscriptions _events;  // for the interface's whole life

  static void SetAllActive(const std::vector<engine::SceneObject*>& objects, bool active);
};

}  // namespace game
