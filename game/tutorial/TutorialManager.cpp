/*
 * Runs the first-time tutorial from facts reported during play. Awake subscribes Follow, which
 * passes each fact to one step method. Apart from GlassEmpty, which only sets a flag, a step
 * returns at once unless the tutorial has started and the current stage fits; it then changes
 * arrows, panel and zone objects and moves on through SetStage. StartTutorial has to come first,
 * because it sets the flag the steps check and picks the opening stage. The bridge and dock steps
 * also start a routine that lends the camera to a view and gives it back.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "engine/routines/Waits.h"
#include "engine/services/joystick/IJoystick.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/cameras/VirtualCameraHandler.h"
#include "game/orchard/ExplorationManager.h"
#include "game/store/TankManagement.h"
#include "game/ui/SwerveTutorial.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
using engine::Quaternion;
using engine::Vector3;

// An arrow is modelled pointing along its own +z (the interface arrow: up).
const Quaternion kPointingDown = Quaternion::Euler(90.0f, 0.0f, 0.0f);
// Half a turn about y sends the arrow's +z to the place's -z, so it points back at a place it
// stands in front of.
const Quaternion kTurnedRound = Quaternion::Euler(0.0f, 180.0f, 0.0f);
const Quaternion kUiPointingDown = Quaternion::Euler(0.0f, 0.0f, 180.0f);
constexpr float kOverTheTank = 2.0f;   // extra height of the arrow over the tank
constexpr float kOverTheTree = -0.5f;  // the tree's arrow sits a little lower
constexpr float kBeforeTheEntrance = 2.0f;
}  // namespace

void TutorialManager::Awake() {
  _explorationManager = world().FindObjectOfType<ExplorationManager>();
  // Followed for the tutorial's whole life, enabled or not.
  EventManager& events = world().system<EventManager>();
  _facts = events.FactHappened.Subscribe([this](GameFact fact) { Follow(fact); });
  // A single slot, not a subscription. The lambda holds `this`, so OnDestroy has to empty the
  // slot.
  events.AreTutorialPricesOn = [this] { return GetIsTutorialPrice(); };
}

void TutorialManager::OnDestroy() {
  EventManager& events = world().system<EventManager>();
  events.FactHappened.Unsubscribe(_facts);
  events.AreTutorialPricesOn = nullptr;
}

// Checks no stage itself: facts such as OrderTaken can come at any time, and the guard in the step
// method decides whether they count.
void TutorialManager::Follow(GameFact fact) {
  switch (fact) {
    case GameFact::FirstBridgeOpened:
      return ShowFirstBridge();
    case GameFact::SecondBridgeOpened:
      return ShowSecondBridge();
    case GameFact::DockOpened:
      return ShowDock();
    case GameFact::TreeShakingStarted:
      return StartShakingTree();
    case GameFact::TreeShakenEmpty:
      return ShowDropZone();
    case GameFact::StackEmptiedIntoBaskets:
      return ShowEntryZone();
    case GameFact::TankRanDry:
      return GlassEmpty();
    case GameFact::TankCrateOpened:
      return StopCrateJumping();
    case GameFact::OrderTaken:
      return StartCrateJumping();
    case GameFact::CupDelivered:
      return OpenInStoreUI();
    case GameFact::PlayerWentInside:
      return EndEntryZone();
    case GameFact::PlayerWentOutside:
      return ShowExit();
    case GameFact::PlayerLeftTheDoorway:
      return ShowFirstZone();
  }
}

// Turns the saved stage into a starting point: -1 begins afresh, 0 and 1 set up the crate again, 2
// to 10 become WaitUntilBridge, and later stages are kept. A save at 6 (ShakeTree) therefore
// resumes at 10, with no arrow or panel, and the first bridge can still be shown.
void TutorialManager::StartTutorial(int32_t saveDataTutorialStage) {
  // Set before the branches, because StartCrateJumping, called in one of them, does nothing while
  // this is false.
  _started = true;
  const int32_t s = saveDataTutorialStage;
  if (s <= kTutorialNotBegun) {
    // The first write of the tutorial: a game quit from here on resumes at the crate.
    SetStage(Stages::TankCrate);
    CrateSetUp();
    ShowPanel(openCrateText);
  } else if (s == static_cast<int32_t>(Stages::TankCrate)) {
    // Assigned directly: the save already holds this stage, so no event is raised for it.
    _tutorialStage = Stages::TankCrate;
    CrateSetUp();
    ShowPanel(openCrateText);
  } else if (s == static_cast<int32_t>(Stages::TankCrateJumping)) {
    _tutorialStage = Stages::TankCrateJumping;
    CrateSetUp();
    StartCrateJumping();
  } else if (s <= static_cast<int32_t>(Stages::WaitUntilBridge)) {
    // A tutorial left between the crate and the player upgrades is not taken up
    // again: the player starts past it.
    SetStage(Stages::WaitUntilBridge);
  } else {
    // A save at ShowBridgeOne, for example, goes on waiting for the second bridge.
    _tutorialStage = static_cast<Stages>(s);
  }
}

// Without a tank nothing happens, not even the call to the exploration manager. The fill is 5 cups
// by default, and OpenInStoreUI later depends on the tank having run dry.
void TutorialManager::CrateSetUp() {
  if (!lemonadeTank) return;
  lemonadeTank->FillTo(tutorialStartJuice);
  if (_explorationManager) _explorationManager->SetUnavailableJuice();
  lemonadeTank->TurnToCrateWithoutJumping();
}

// Compares the numeric values, so the enumerators of Stages must stay in the order of play.
bool TutorialManager::StageAtMost(Stages stage) const {
  return static_cast<int32_t>(_tutorialStage) <= static_cast<int32_t>(stage);
}

// The stage is stored before the event goes out, so a listener that asks for the stage or the
// tutorial prices gets the new answer.
void TutorialManager::SetStage(Stages stage) {
  _tutorialStage = stage;
  world().system<EventManager>().TutorialStageReached.Raise(static_cast<int32_t>(stage));
}

// Accepts stages 0 and 1, so another order taken while the crate is already jumping places the
// arrow afresh and calls JumpCrate again.
void TutorialManager::StartCrateJumping() {
  if (!_started || !StageAtMost(Stages::TankCrateJumping)) return;
  if (lemonadeTank) {
    // With the defaults the arrow starts 2 + 2 = 4 units above the tank and dips 0.5 towards it.
    ShowWorldArrow(lemonadeTank->transform(), {0.0f, worldArrowOffset + kOverTheTank, 0.0f}, kPointingDown,
                   Vector3::down());
    lemonadeTank->JumpCrate();
  }
  ShowPanel(openCrateText);
  SetStage(Stages::TankCrateJumping);
}

// Also accepts TankCrate: a crate opened before any order goes straight from stage 0 to 2, and
// then there may be no arrow tween to end.
void TutorialManager::StopCrateJumping() {
  if (!_started || !StageAtMost(Stages::TankCrateJumping)) return;
  if (_worldArrowTween.IsActive()) {
    KillWorldArrowTween();
    HideWorldArrow();
  }
  HidePanel();
  SetStage(Stages::JumpingFinished);
}

// Only remembers the dry tank; the step itself waits for the next CupDelivered, which runs
// OpenInStoreUI. There is no stage check here, so the flag can be set before that step is due.
void TutorialManager::GlassEmpty() { _glassEmpty = true; }

void TutorialManager::OpenInStoreUI() {
  // Needs both the dry tank and a delivered cup. Once the stage is JuiceFinished, further
  // deliveries fail this check.
  if (!_started || !_glassEmpty || !StageAtMost(Stages::JumpingFinished)) return;
  if (uiManager) uiManager->OpenInStoreButtons();
  if (leaveStoreButton) ShowUiArrow(*leaveStoreButton);
  ShowPanel(exitShopText);
  SetStage(Stages::JuiceFinished);
}

// The panel is left alone, so the exit text stays up until ShowFirstZone replaces it.
void TutorialManager::ShowExit() {
  if (!_started || !StageIs(Stages::JuiceFinished)) return;
  HideUiArrow();
  // The arrow stands 2 units along the entrance's own +z, is turned to point back at it, and bobs
  // the same way.
  if (entryZone)
    ShowWorldArrow(*entryZone, {0.0f, worldArrowOffset, kBeforeTheEntrance}, kTurnedRound, Vector3::back());
  SetStage(Stages::ShowExit);
}

void TutorialManager::ShowFirstZone() {
  if (!_started || !StageIs(Stages::ShowExit)) return;
  KillWorldArrowTween();
  // The arrow is moved, not hidden, from the entrance to the tree: 2 - 0.5 = 1.5 units above it by
  // default.
  if (firstZone)
    ShowWorldArrow(*firstZone, {0.0f, worldArrowOffset + kOverTheTree, 0.0f}, kPointingDown, Vector3::down());
  ShowPanel(showTreeText);
  SetStage(Stages::ShowTree);
}

void TutorialManager::StartShakingTree() {
  if (!_started || !StageIs(Stages::ShowTree)) return;
  KillWorldArrowTween();  // the arrow stays where it stopped
  HidePanel();
  SetStage(Stages::ShakeTree);
}

void TutorialManager::ShowDropZone() {
  if (!_started || !StageIs(Stages::ShakeTree)) return;
  KillWorldArrowTween();
  // The entrance stays closed until ShowEntryZone, which runs once the fruit is in the baskets,
  // switches the blocker off again.
  if (entryBlocker) entryBlocker->SetActive(true);
  if (dropZone) {
    ShowWorldArrow(dropZone->transform(), {0.0f, worldArrowOffset, 0.0f}, kPointingDown, Vector3::down());
    dropZone->SetActive(true);
  }
  ShowPanel(dropFruitsText);
  SetStage(Stages::ShowDropZone);
}

void TutorialManager::ShowEntryZone() {
  if (!_started || !StageIs(Stages::ShowDropZone)) return;
  KillWorldArrowTween();
  if (entryBlocker) entryBlocker->SetActive(false);
  if (dropZone) dropZone->SetActive(false);
  // With no extra turn the arrow points along the entrance's +z, the opposite of the arrow in
  // ShowExit.
  if (entryZone) ShowWorldArrow(*entryZone, {0.0f, worldArrowOffset, 0.0f}, Quaternion::identity(), Vector3::forward());
  ShowPanel(enterShopText);
  SetStage(Stages::ShowEntry);
}

void TutorialManager::EndEntryZone() {
  if (!_started || !StageIs(Stages::ShowEntry)) return;
  KillWorldArrowTween();
  HideWorldArrow();
  if (playerUpgradeButton) ShowUiArrow(*playerUpgradeButton);
  ShowPanel(playerUpgradesText);
  SetStage(Stages::ShowPlayerUpgrades);
}

// Follow never calls this. Until something else does, only the opening of the first bridge moves
// the tutorial past ShowPlayerUpgrades.
void TutorialManager::EndPlayerUpgrades() {
  if (!_started || !StageIs(Stages::ShowPlayerUpgrades)) return;
  HideUiArrow();
  HidePanel();
  SetStage(Stages::WaitUntilBridge);
}

void TutorialManager::ShowFirstBridge() {
  // Any stage up to 10 will do, while the second bridge and the dock each need exactly the stage
  // before them. A second bridge reported before the first is ignored.
  if (!_started || !StageAtMost(Stages::WaitUntilBridge)) return;
  StartRoutine(BridgeView(kFirstBridgeCamera));
  SetStage(Stages::ShowBridgeOne);
}

void TutorialManager::ShowSecondBridge() {
  if (!_started || !StageIs(Stages::ShowBridgeOne)) return;
  StartRoutine(BridgeView(kSecondBridgeCamera));
  SetStage(Stages::ShowBridgeTwo);
}

void TutorialManager::ShowDock() {
  if (!_started || !StageIs(Stages::ShowBridgeTwo)) return;
  StartRoutine(DockView());
  SetStage(Stages::ShowDock);
}

// True for stages 0 to 7. Before StartTutorial the stage is WaitUntilBridge, so the answer is
// false.
bool TutorialManager::GetIsTutorialPrice() const {
  return static_cast<int32_t>(_tutorialStage) < static_cast<int32_t>(Stages::ShowEntry);
}

void TutorialManager::HideInStoreUI() {
  if (uiManager) uiManager->OpenOutStoreButtons();
}

void TutorialManager::ShowInStoreUI() {
  if (uiManager) uiManager->OpenInStoreButtons();
}

void TutorialManager::ShowPanel(const std::string& text) {
  if (tutorialText) tutorialText->text = text;
  if (tutorialCanvas) tutorialCanvas->SetActive(true);
}

void TutorialManager::HidePanel() {
  if (tutorialCanvas) tutorialCanvas->SetActive(false);
}

void TutorialManager::ShowWorldArrow(const engine::Transform& place, Vector3 offset, Quaternion turn, Vector3 bobAxis) {
  if (!worldTutorialArrow) return;
  // One arrow bobs at a time: a second tween on it would fight the first.
  KillWorldArrowTween();
  const Quaternion frame = place.rotation();
  engine::Transform& arrow = worldTutorialArrow->transform();
  // The offset is turned into the place's frame: for a place turned 180 degrees about y, (0, 2, 2)
  // becomes (0, 2, -2) in the world.
  const Vector3 at = place.position() + frame * offset;
  arrow.SetPosition(at);
  // `turn` acts first, on the arrow's own axes, and the place's rotation follows; swapping the
  // factors would turn the arrow about the world's axes.
  arrow.SetRotation(frame * turn);
  worldTutorialArrow->SetActive(true);
  // Loops without end, so the handle is kept: killing it is how the steps stop the bobbing.
  _worldArrowTween = engine::Tweens::Move(arrow, at + frame * bobAxis * worldArrowTweenAmount, worldArrowTweenDuration)
                         .SetEase(worldArrowEase)
                         .SetLoops(-1, engine::LoopType::Yoyo);
}

// Leaves the arrow visible where it stopped; HideWorldArrow is a separate step.
void TutorialManager::KillWorldArrowTween() { _worldArrowTween.Kill(); }

void TutorialManager::HideWorldArrow() {
  if (worldTutorialArrow) worldTutorialArrow->SetActive(false);
}

void TutorialManager::ShowUiArrow(const engine::RectTransform& control) {
  if (!uiTutorialArrow) return;
  _uiArrowTween.Kill();
  // Anchored like the control, its tip (the middle of its lower edge, as it points
  // down) over the middle of the control's top edge, whatever point of the control
  // its anchored position places: the offset is the gap between the two.
  uiTutorialArrow->anchorMin = control.anchorMin;
  uiTutorialArrow->anchorMax = control.anchorMax;
  uiTutorialArrow->pivot = {0.5f, 0.0f};
  const engine::Rect own = control.rect();
  const engine::Vector2 scale = control.scale();
  // The rectangle is measured from the point that anchoredPosition places, before scaling. A 200
  // by 100 control placed by its centre has x = -100 and y = -50, so at scale 1 its top middle is
  // (0, 50).
  const engine::Vector2 topMiddle{(own.x + 0.5f * own.width) * scale.x, (own.y + own.height) * scale.y};
  const engine::Vector2 at = control.anchoredPosition + topMiddle + engine::Vector2{0.0f, leaveStoreButtonArrowOffset};
  uiTutorialArrow->anchoredPosition = at;
  uiTutorialArrow->transform().SetLocalRotation(kUiPointingDown);
  uiTutorialArrow->sceneObject().SetActive(true);
  // For that control the arrow starts 50 + 150 = 200 above the anchored position and bobs down to
  // 160 with the defaults.
  _uiArrowTween = engine::UiTweens::AnchorPosY(*uiTutorialArrow, at.y - uiArrowTweenAmount, uiArrowTweenDuration)
                      .SetEase(uiArrowEase)
                      .SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialManager::HideUiArrow() {
  _uiArrowTween.Kill();
  if (uiTutorialArrow) uiTutorialArrow->sceneObject().SetActive(false);
}

void TutorialManager::HideJoystickAndHint() {
  if (floatingJoystick) floatingJoystick->Hide();
  if (swerveTutorial) swerveTutorial->Hide();
}

// The hint comes back in either case, the joystick only if it was shown before the view.
void TutorialManager::RestoreJoystickAndHint(bool joystickShown) {
  if (swerveTutorial) swerveTutorial->Show();
  if (floatingJoystick) {
    if (joystickShown) floatingJoystick->Show();
    floatingJoystick->ResetAsReleased();
  }
}

engine::Routine TutorialManager::BridgeView(int32_t cameraIndex) {
  _showingView = true;
  // A bridge can open while the player is already back in the store (a new tree
  // counts once it has grown): the view then returns to the store, without the joystick.
  const bool joystickWasShown = floatingJoystick && floatingJoystick->isShown();
  const int32_t cameraBefore = virtualCameraHandler ? virtualCameraHandler->currentIndex() : 0;
  // Must follow the two reads above: once the joystick is hidden and the camera changed, the state
  // to restore is gone.
  HideJoystickAndHint();
  if (virtualCameraHandler) virtualCameraHandler->ChangeCameraTo(cameraIndex);
  co_await engine::Wait(cameraStayDuration);
  // A shown joystick means the player was outside, which is camera 0; otherwise the view returns
  // to the camera that was active before.
  if (virtualCameraHandler) virtualCameraHandler->ChangeCameraTo(joystickWasShown ? 0 : cameraBefore);
  RestoreJoystickAndHint(joystickWasShown);
  _showingView = false;
}

// Works like BridgeView, but returns to the previous camera in both cases and swaps the button
// sets when the joystick was hidden.
engine::Routine TutorialManager::DockView() {
  _showingView = true;
  const bool joystickWasShown = floatingJoystick && floatingJoystick->isShown();
  const int32_t cameraBefore = virtualCameraHandler ? virtualCameraHandler->currentIndex() : 0;
  HideJoystickAndHint();
  if (virtualCameraHandler) virtualCameraHandler->ChangeCameraTo(kDockCamera);
  // Inside the store the in-store buttons would stand over a view of the island.
  if (!joystickWasShown && uiManager) uiManager->OpenOutStoreButtons();
  co_await engine::Wait(cameraStayDuration);
  // Tests the value read before the wait, so the buttons are swapped back exactly when they were
  // swapped away.
  if (!joystickWasShown && uiManager) uiManager->OpenInStoreButtons();
  if (virtualCameraHandler) virtualCameraHandler->ChangeCameraTo(cameraBefore);
  RestoreJoystickAndHint(joystickWasShown);
  _showingView = false;
}

}  // namespace game
