#include "game/entrance/PlayerMovementCoordinator.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/view/Animator.h"
#include "engine/services/joystick/IJoystick.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/cameras/StoreCamera.h"
#include "game/cameras/VirtualCameraHandler.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/player/JoystickInputManager.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/store/BoxTrigger.h"
#include "game/store/CustomerManager.h"
#include "game/store/IndoorPlayerMovementController.h"
#include "game/store/TankManagement.h"
#include "game/economy/UpgradeInstore.h"
#include "game/core/EventManager.h"

namespace game {

void PlayerMovementCoordinator::Awake() {
  engine::World& w = world();
  _cameraHandler = w.FindObjectOfType<VirtualCameraHandler>();
  _storeCamera = w.FindObjectOfType<StoreCamera>(true);
  _customerManager = w.FindObjectOfType<CustomerManager>();
  _fruitCollectionController = w.FindObjectOfType<FruitCollectionController>();
  _joystickInputManager = w.FindObjectOfType<JoystickInputManager>();
  // Points over tanks that open later are found too, so they follow every switch.
  _upgradePoints = w.FindObjectsOfType<UpgradeInstore>(true);
  FindSwitchables();
}

// Crates are placed during play. Tanks are shown during play, some while the player is
// out, so hidden ones are switched too: a crate must not appear tappable from the island.
void PlayerMovementCoordinator::FindSwitchables() {
  _tanks = world().FindObjectsOfType<TankManagement>(true);
  _crates = world().FindObjectsOfType<BoxTrigger>();
}

void PlayerMovementCoordinator::Start() {
  SetPlayerInside(true);
  isInEntryZone = true;
  if (_cameraHandler) _cameraHandler->GetInside();
  SetIndicatorsVisible(true);
  ShowItemsToClose(false);
  if (_joystickInputManager && _joystickInputManager->joystick) _joystickInputManager->joystick->Hide();
}

void PlayerMovementCoordinator::SetPlayerInside(bool inside) {
  _playerInside = inside;
  for (UpgradeInstore* point : _upgradePoints) {
    if (auto* collider = point->GetComponent<engine::Collider>()) collider->SetEnabled(inside);
    if (!inside && point->GetUI()) point->GetUI()->SetActive(false);
  }
  if (_customerManager) _customerManager->ChangeTipColliderState(inside);
  for (BoxTrigger* crate : _crates)
    if (auto* box = crate->GetComponent<engine::BoxCollider>()) box->SetEnabled(inside);
  for (TankManagement* tank : _tanks) tank->TankCollider(inside);
  if (indoorPlayerMovementController) indoorPlayerMovementController->SetEnabled(inside);
  StopRoutine(_enableOutdoor);
  EndStepOut(false);
  if (inside) {
    if (outsidePlayerMovementController) {
      outsidePlayerMovementController->ResetVelocity();
      outsidePlayerMovementController->SetEnabled(false);
    }
    if (indoorPlayerMovementController) indoorPlayerMovementController->SetWorkerIdle();
    AnalyticsManager::Instance(world()).SetPlayerInside();
  } else {
    // The joystick comes back once the camera has blended out of the store.
    _enableOutdoor = StartRoutine(EnableOutdoorAfter(_cameraHandler ? _cameraHandler->GetBlendTime() : 0.0f));
    AnalyticsManager::Instance(world()).SetPlayerOutside();
  }
}

engine::Routine PlayerMovementCoordinator::EnableOutdoorAfter(float seconds) {
  StepOut(seconds);
  co_await engine::Wait(seconds);
  EndStepOut(true);
  if (outsidePlayerMovementController) outsidePlayerMovementController->SetEnabled(true);
}

// Wherever it worked inside (behind the counter, under the roof), the character walks
// out of the door on its own while the view moves out, so the player sees it in the open
// with nothing in its way when the controls come back. It crosses the door's trigger
// from the store's side, as a walk out does.
void PlayerMovementCoordinator::StepOut(float seconds) {
  if (!doorway || !doorstep) return;
  engine::Transform& self = transform();
  self.SetPosition(doorway->position());
  self.SetRotation(doorstep->rotation());
  _stepOut = engine::Tweens::Move(self, doorstep->position(), seconds).SetEase(engine::Ease::Linear);
  if (!outsidePlayerMovementController) return;
  const float playerSpeed = outsidePlayerMovementController->playerSpeed();
  const float pace = seconds > 0.0f && playerSpeed > 0.0f
                         ? engine::Vector3::Distance(doorway->position(), doorstep->position()) / seconds / playerSpeed
                         : 1.0f;
  for (engine::Animator* animator : outsidePlayerMovementController->animators) {
    if (!animator) continue;
    animator->SetBool("isWalking", true);
    animator->SetFloat("walkSpeed", std::min(pace, 1.0f));
  }
}

// Finished, it lands on the doorstep (the tween's last step would come later in the
// frame); cut short, it stops where it is.
void PlayerMovementCoordinator::EndStepOut(bool finished) {
  if (!_stepOut.IsActive()) return;
  if (finished) {
    _stepOut.Complete();
    if (doorstep) transform().SetRotation(doorstep->rotation());
  } else {
    _stepOut.Kill();
  }
  if (outsidePlayerMovementController)
    for (engine::Animator* animator : outsidePlayerMovementController->animators)
      if (animator) animator->SetBool("isWalking", false);
}

void PlayerMovementCoordinator::GetInside() {
  if (isInEntryZone) return;
  if (_fruitCollectionController) _fruitCollectionController->DropFruits(true);
  FindSwitchables();
  SetPlayerInside(true);
  isInEntryZone = true;
  world().system<EventManager>().PlayerSideChanged.Raise(true);
  if (_cameraHandler) _cameraHandler->GetInside();
  if (_storeCamera) _storeCamera->ResetPos();
  SetIndicatorsVisible(true);
  ShowItemsToClose(false);
  world().system<EventManager>().OnFact(GameFact::PlayerWentInside);
}

void PlayerMovementCoordinator::GetOutside() {
  if (!_playerInside) return;
  FindSwitchables();
  if (_fruitCollectionController) _fruitCollectionController->MakeFruitsCollectibleAgain();
  SetPlayerInside(false);
  world().system<EventManager>().PlayerSideChanged.Raise(false);
  if (_cameraHandler) _cameraHandler->GetOutside();
  if (indoorPlayerMovementController) indoorPlayerMovementController->ComeBackFromRest();
  SetIndicatorsVisible(false);
  ShowItemsToClose(true);
  world().system<EventManager>().OnFact(GameFact::PlayerWentOutside);
}

void PlayerMovementCoordinator::SetIndicatorsVisible(bool visible) {
  for (UpgradeInstore* point : _upgradePoints) point->SetIndicatorVisibility(visible);
}

void PlayerMovementCoordinator::SetSpeed(float playerSpeed) {
  if (outsidePlayerMovementController) outsidePlayerMovementController->SetSpeed(playerSpeed);
  if (indoorPlayerMovementController) indoorPlayerMovementController->SetSpeed(playerSpeed);
}

void PlayerMovementCoordinator::StopMoving() {
  StopRoutine(_enableOutdoor);
  EndStepOut(false);
  if (outsidePlayerMovementController) outsidePlayerMovementController->SetEnabled(false);
  if (indoorPlayerMovementController) indoorPlayerMovementController->SetEnabled(false);
}

void PlayerMovementCoordinator::ShowItemsToClose(bool shown) {
  for (engine::SceneObject* item : itemsToCloseGoingInside)
    if (item) item->SetActive(shown);
}

}  // namespace game
