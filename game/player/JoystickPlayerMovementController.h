#pragma once
// Outdoors, the player character is a physics body steered by the joystick: each
// physics step it sets the body's velocity, turns the character towards where it
// goes at a limited rate, and drives the walk animation and the dust. Trees, the
// investor, the store door and the end of the level pause and resume it.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GameEvent.h"

namespace engine {
class Animator;
class IJoystick;
class ParticleEffect;
class Rigidbody;
}  // namespace engine

namespace game {

struct GameSettings;
class JoystickInputManager;
class MovementCamera;

class JoystickPlayerMovementController : public engine::Component {
 public:
  // Set in the scene.
  engine::Rigidbody* body = nullptr;
  std::vector<engine::Animator*> animators;
  const GameSettings* gameSettings = nullptr;
  float rotatedDegreesPerSecond = 720.0f;
  engine::ParticleEffect* walkingParticle = nullptr;
  int32_t particleWhileFullSpeedPerSecond = 10;

  bool isMoving = false;
  bool isBoosted = false;
  bool isPlayerAtInvestor = false;
  float speed = 0.0f;  // the speed of the current step

  // Also follows the bought speed for its whole life.
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  void StartMovement() { isMoving = true; }
  // Both clamped to the outdoor speed bounds.
  void SetSpeed(float newSpeed);
  void SetBoostedSpeed(float newBoosted);
  void MakeBoosted(bool boosted) { isBoosted = boosted; }
  void Stop();
  void ResetVelocity();
  void ShakingStarted();
  void ShakingFinished();
  // "isWorking" for `duration` seconds after the latest shake.
  void ShakeAnim(float duration);
  void InvestorConfrontation(bool isInvesting);

  float playerSpeed() const { return _playerSpeed; }
  float boostedSpeed() const { return _boostedSpeed; }
  bool isShakeAnimPlaying() const { return _shakeAnimPlaying; }

 private:
  float ClampSpeed(float value) const;
  void SetBoolOnAnimators(const char* name, bool value);
  engine::Routine ShakeAnimRoutine(float duration);

  float _playerSpeed = 0.0f;
  float _boostedSpeed = 0.0f;
  JoystickInputManager* _joystickInputManager = nullptr;
  engine::IJoystick* _joystick = nullptr;
  MovementCamera* _movementCamera = nullptr;
  engine::RoutineHandle _shakeAnim;
  bool _shakeAnimPlaying = false;
  EventSubscription _levelCompleted;
  EventSubscriptions _events;
};

}  // namespace game
