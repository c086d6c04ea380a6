#pragma once
// On the player character: switches the player between the store, where the indoor
// controller works on its own, and the island, where the joystick steers. It turns
// the store's tappable things on or off, moves the cameras and hands the outdoor
// controller its speed. Zones find it on the player's collider.
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class BoxTrigger;
class CustomerManager;
class FruitCollectionController;
class IndoorPlayerMovementController;
class JoystickInputManager;
class JoystickPlayerMovementController;
class StoreCamera;
class TankManagement;
class UpgradeInstore;
class VirtualCameraHandler;

class PlayerMovementCoordinator : public engine::Component {
 public:
  IndoorPlayerMovementController* indoorPlayerMovementController = nullptr;
  JoystickPlayerMovementController* outsidePlayerMovementController = nullptr;
  std::vector<engine::SceneObject*> itemsToCloseGoingInside;  // hidden while the player is inside
  // Going out, the character steps out of the doorway onto the doorstep while the camera
  // blends out of the store, and stands there facing the doorstep's way when the island's
  // controls take over. Without them it goes out where it stood inside.
  engine::Transform* doorway = nullptr;
  engine::Transform* doorstep = nullptr;

  // True while the player counts as having come in through the door; blocks a second entry.
  bool isInEntryZone = false;

  void Awake() override;
  void Start() override;

  bool PlayerInside() const { return _playerInside; }
  void SetPlayerInside(bool inside);

  // Walking in through the door.
  void GetInside();
  // The store's exit control.
  void GetOutside();
  // The player has left the door's trigger.
  void CanGetInside() { isInEntryZone = false; }
  // The outdoor controller's speed (clamped there to the outdoor bounds) and the indoor one's.
  void SetSpeed(float playerSpeed);
  // Disables both controllers: the player stands still until the next level.
  void StopMoving();

 private:
  void FindSwitchables();
  void ShowItemsToClose(bool shown);
  void SetIndicatorsVisible(bool visible);
  engine::Routine EnableOutdoorAfter(float seconds);
  void StepOut(float seconds);
  void EndStepOut(bool finished);

  VirtualCameraHandler* _cameraHandler = nullptr;
  StoreCamera* _storeCamera = nullptr;
  CustomerManager* _customerManager = nullptr;
  FruitCollectionController* _fruitCollectionController = nullptr;
  JoystickInputManager* _joystickInputManager = nullptr;
  std::vector<TankManagement*> _tanks;
  std::vector<BoxTrigger*> _crates;
  std::vector<UpgradeInstore*> _upgradePoints;
  engine::RoutineHandle _enableOutdoor;
  engine::Tween _stepOut;
  bool _playerInside = false;
};

}  // namespace game
