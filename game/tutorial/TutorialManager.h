#pragma once
// Leads a first-time player through one round of the game: open the lemonade
// crate, serve until the tank runs dry, go out, shake the first tree, drop the
// fruit, come back in and look at the player upgrades. Later it shows the first
// bridge, the second bridge and the dock for a moment as they open.
//
// A linear state machine: the game reports events, and each report moves the
// tutorial on only from the one stage it belongs to, so reports at other times do
// nothing. Every change of stage is saved at once, and a session resumes from it.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/GameEvent.h"
#include "game/core/GameFact.h"
#include "game/tutorial/Stages.h"

namespace engine {
class IJoystick;
class Label;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class ExplorationManager;
class SwerveTutorial;
class TankManagement;
class UIManager;
class VirtualCameraHandler;

class TutorialManager : public engine::Component {
 public:
  // Camera indices of the views the tutorial shows.
  static constexpr int32_t kFirstBridgeCamera = 2;
  static constexpr int32_t kSecondBridgeCamera = 3;
  static constexpr int32_t kDockCamera = 4;

  // Set in the scene.
  UIManager* uiManager = nullptr;
  VirtualCameraHandler* virtualCameraHandler = nullptr;
  SwerveTutorial* swerveTutorial = nullptr;
  TankManagement* lemonadeTank = nullptr;
  engine::IJoystick* floatingJoystick = nullptr;

  engine::RectTransform* uiTutorialArrow = nullptr;
  engine::RectTransform* leaveStoreButton = nullptr;
  engine::RectTransform* playerUpgradeButton = nullptr;
  // How far over a control's top edge the interface arrow's tip starts its bobbing.
  float leaveStoreButtonArrowOffset = 150.0f;
  float uiArrowTweenAmount = 40.0f;
  float uiArrowTweenDuration = 0.5f;
  engine::Ease uiArrowEase = engine::Ease::InOutSine;

  engine::SceneObject* worldTutorialArrow = nullptr;
  // Places the world arrow points at. Offsets and turns are taken in each place's
  // own frame, so a place turned round (the entrance, facing into the store) turns
  // the arrow with it.
  engine::Transform* firstZone = nullptr;
  engine::SceneObject* dropZone = nullptr;  // a marker, shown only while the fruit should be dropped
  engine::Transform* entryZone = nullptr;
  engine::SceneObject* entryBlocker = nullptr;  // closes the store's entrance
  float worldArrowOffset = 2.0f;
  float worldArrowTweenAmount = 0.5f;
  float worldArrowTweenDuration = 0.5f;
  engine::Ease worldArrowEase = engine::Ease::InOutSine;

  float cameraStayDuration = 3.0f;  // seconds a bridge or dock view stays
  int32_t tutorialStartJuice = 5;   // cups in the lemonade tank when the tutorial starts

  engine::SceneObject* tutorialCanvas = nullptr;
  engine::Label* tutorialText = nullptr;
  std::string openCrateText;
  std::string exitShopText;
  std::string showTreeText;
  std::string dropFruitsText;
  std::string enterShopText;
  std::string playerUpgradesText;

  // Once per session, with the saved stage (-1: not begun).
  void Awake() override;
  void OnDestroy() override;
  // What happened in play, as the tutorial follows it.
  void Follow(GameFact fact);
  void StartTutorial(int32_t saveDataTutorialStage);

  void StartCrateJumping();
  void StopCrateJumping();
  void GlassEmpty();
  void OpenInStoreUI();
  void ShowExit();
  void ShowFirstZone();
  void StartShakingTree();
  void ShowDropZone();
  void ShowEntryZone();
  void EndEntryZone();
  void EndPlayerUpgrades();
  void ShowFirstBridge();
  void ShowSecondBridge();
  void ShowDock();

  // Zone purchases keep their tutorial pricing while this holds.
  bool GetIsTutorialPrice() const;
  void HideInStoreUI();
  void ShowInStoreUI();

  Stages tutorialStage() const { return _tutorialStage; }
  bool isShowingView() const { return _showingView; }

 private:
  EventSubscription _facts;
  void SetStage(Stages stage);
  bool StageIs(Stages stage) const { return _tutorialStage == stage; }
  bool StageAtMost(Stages stage) const;
  void CrateSetUp();
  void ShowPanel(const std::string& text);
  void HidePanel();
  // Places the world arrow at `place` + `offset` turned by `turn` (both in the place's
  // frame) and bobs it back and forth along `bobAxis` of the place's frame.
  void ShowWorldArrow(const engine::Transform& place, engine::Vector3 offset, engine::Quaternion turn,
                      engine::Vector3 bobAxis);
  void KillWorldArrowTween();
  void HideWorldArrow();
  // The interface arrow above `control`, turned to point down at it, bobbing down.
  void ShowUiArrow(const engine::RectTransform& control);
  void HideUiArrow();
  void HideJoystickAndHint();
  // The joystick back as it was before a view (shown or not), released either way.
  void RestoreJoystickAndHint(bool joystickShown);
  engine::Routine BridgeView(int32_t cameraIndex);
  engine::Routine DockView();

  Stages _tutorialStage = Stages::WaitUntilBridge;
  bool _started = false;  // reports before the session has started the tutorial are ignored
  engine::Tween _worldArrowTween;
  engine::Tween _uiArrowTween;
  bool _glassEmpty = false;
  bool _showingView = false;
  ExplorationManager* _explorationManager = nullptr;
};

}  // namespace game
