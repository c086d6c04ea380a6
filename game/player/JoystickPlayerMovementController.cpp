/*
 * Moves a physics body from joystick input, one fixed step at a time. Awake looks up the input
 * source and the camera and subscribes to upgrade changes; OnEnable and OnDisable show and hide
 * the joystick and follow the level's end. FixedUpdate does the moving, gated by isMoving, which
 * StartMovement and ShakingFinished set and Stop and ShakingStarted clear. isPlayerAtInvestor is a
 * separate gate that leaves the step running but feeds it no input.
 */
#include "game/player/JoystickPlayerMovementController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Waits.h"
#include "engine/services/joystick/IJoystick.h"
#include "engine/view/Animator.h"
#include "engine/view/ParticleEffect.h"
#include "game/cameras/MovementCamera.h"
#include "game/core/EventManager.h"
#include "game/core/GameSettings.h"
#include "game/player/JoystickInputManager.h"
#include "game/player/JoystickWatermark.h"

namespace game {

namespace {
// Compared with squared lengths, so it stands for a length of 0.00001, both for the input and for
// the distance to the aimed point.
constexpr float kStillSquared = 1e-10f;

// The island's bounds hold the point the character turns towards at an edge, so it
// faces along the edge while it pushes out. A character already past an edge is held
// where it stands rather than pulled back, so it never turns to face away from where
// it walks.
float ClampToEdge(float aim, float at, float low, float high) {
  // std::clamp needs its low bound not above its high one, so crossed settings collapse to low.
  high = std::max(low, high);
  // With bounds -10 to 10 and the character at 12, the range becomes -10 to 12: an aim of 12.5 is
  // cut to 12, while 11.8 passes.
  return std::clamp(aim, std::min(low, at), std::max(high, at));
}
}  // namespace

void JoystickPlayerMovementController::Awake() {
  _joystickInputManager = world().FindObjectOfType<JoystickInputManager>();
  if (_joystickInputManager) _joystick = _joystickInputManager->joystick;
  _movementCamera = world().FindObjectOfType<MovementCamera>();
  _events.Add(world().system<EventManager>().UpgradeLevelsChanged, [this](const UpgradeLevels& levels) {
    if (const GameSettings::CharacterSpeed* row = levels.SpeedRow()) {
      SetSpeed(row->characterSpeed);
      // Clamped after the multiplication: a speed of 6 times 1.5 with a maximum of 8 gives 8, not
      // 9.
      SetBoostedSpeed(row->characterSpeed * levels.settings->boostedPlayerSpeedMultiplier);
    }
  });
}

void JoystickPlayerMovementController::OnDestroy() { _events.Clear(); }

void JoystickPlayerMovementController::OnEnable() {
  _levelCompleted = world().system<EventManager>().LevelCompleted.Subscribe([this] { Stop(); });
  if (_joystick) {
    _joystick->Show();
    _joystick->ResetAsReleased();
    ShowWatermark(*_joystick, world().screen());
  }
}

void JoystickPlayerMovementController::OnDisable() {
  world().system<EventManager>().LevelCompleted.Unsubscribe(_levelCompleted);
  if (_joystick) _joystick->Hide();
}

float JoystickPlayerMovementController::ClampSpeed(float value) const {
  if (!gameSettings) return value;
  return std::clamp(value, gameSettings->minSpeedOutside,
                    std::max(gameSettings->minSpeedOutside, gameSettings->maxSpeedOutside));
}

void JoystickPlayerMovementController::SetSpeed(float newSpeed) { _playerSpeed = ClampSpeed(newSpeed); }
void JoystickPlayerMovementController::SetBoostedSpeed(float newBoosted) { _boostedSpeed = ClampSpeed(newBoosted); }

void JoystickPlayerMovementController::SetBoolOnAnimators(const char* name, bool value) {
  for (engine::Animator* animator : animators)
    if (animator) animator->SetBool(name, value);
}

void JoystickPlayerMovementController::FixedUpdate() {
  if (!isMoving || !body) return;
  speed = isBoosted ? _boostedSpeed : _playerSpeed;
  const engine::Vector2 d = _joystickInputManager ? _joystickInputManager->GetDirection() : engine::Vector2::zero();
  // The input is negated because GetDirection measures the camera from world back. At the investor
  // it counts as zero, so the branch below holds the body still each step.
  const engine::Vector2 m = isPlayerAtInvestor ? engine::Vector2::zero() : engine::Vector2{-d.x, -d.y};
  if (m.sqrMagnitude() < kStillSquared) {
    body->velocity = engine::Vector3::zero();
    SetBoolOnAnimators("isWalking", false);
    if (walkingParticle) walkingParticle->Stop();
    return;
  }
  const float t = world().time().fixedDeltaTime();
  const engine::Vector3 v{m.x * speed, 0.0f, m.y * speed};
  const engine::Vector3 p = body->position();
  engine::Vector3 aim{p.x + v.x * t, p.y, p.z + v.z * t};
  if (gameSettings) {
    aim.x = ClampToEdge(aim.x, p.x, gameSettings->minPlayerX, gameSettings->maxPlayerX);
    aim.z = ClampToEdge(aim.z, p.z, gameSettings->minPlayerZ, gameSettings->maxPlayerZ);
  }
  // Pushing straight out of a corner leaves nothing to face: keep the heading.
  const engine::Vector3 towards = aim - p;
  // At 720 degrees per second and a step of 0.02 s the body turns at most 14.4 degrees, so a
  // reversal takes several steps.
  if (towards.sqrMagnitude() > kStillSquared) {
    const engine::Quaternion look = engine::Quaternion::LookRotation(towards, engine::Vector3::up());
    body->SetRotation(engine::Quaternion::RotateTowards(body->rotation(), look, rotatedDegreesPerSecond * t));
  }
  // The velocity keeps the full push; the bounds above change only the facing.
  body->velocity = v;
  // Equals the input's length: (0.3, 0.4) gives 0.5, so a full rate of 10 particles drops to 5.
  const float pace = speed > 0.0f ? v.magnitude() / speed : 0.0f;
  if (walkingParticle) {
    walkingParticle->emissionRate = pace * static_cast<float>(particleWhileFullSpeedPerSecond);
    if (!walkingParticle->isEmitting()) walkingParticle->Play();
  }
  for (engine::Animator* animator : animators) {
    if (!animator) continue;
    animator->SetBool("isWalking", true);
    animator->SetFloat("walkSpeed", pace);
  }
}

void JoystickPlayerMovementController::Stop() {
  if (body) body->velocity = engine::Vector3::zero();
  // Set directly, past ClampSpeed, whose minimum could be above zero. StartMovement alone does not
  // bring the ordinary speed back; SetSpeed must be called too.
  _playerSpeed = 0.0f;
  isMoving = false;
  SetBoolOnAnimators("isWalking", false);
}

void JoystickPlayerMovementController::ResetVelocity() {
  if (body) body->velocity = engine::Vector3::zero();
}

void JoystickPlayerMovementController::ShakingStarted() {
  // FixedUpdate returns at once while isMoving is false, so it would not clear the last velocity
  // or the walk flag.
  ResetVelocity();
  isMoving = false;
  SetBoolOnAnimators("isWalking", false);
  if (_joystick) _joystick->Hide();
  world().system<EventManager>().SwipeHintWanted.Raise(true);
  if (_movementCamera) _movementCamera->GetCloser();
}

void JoystickPlayerMovementController::ShakingFinished() {
  isMoving = true;
  SetBoolOnAnimators("isWorking", false);
  if (_joystick) {
    _joystick->Show();
    _joystick->ResetAsReleased();
  }
  world().system<EventManager>().SwipeHintWanted.Raise(false);
  if (_movementCamera) _movementCamera->ResetDistance();
}

void JoystickPlayerMovementController::ShakeAnim(float duration) {
  // The earlier routine would otherwise clear "isWorking" too soon: shakes of 0.5 s started at 0
  // and 0.3 s must end at 0.8, not 0.5.
  if (_shakeAnimPlaying) StopRoutine(_shakeAnim);
  _shakeAnim = StartRoutine(ShakeAnimRoutine(duration));
}

engine::Routine JoystickPlayerMovementController::ShakeAnimRoutine(float duration) {
  _shakeAnimPlaying = true;
  SetBoolOnAnimators("isWorking", true);
  co_await engine::Wait(duration);
  SetBoolOnAnimators("isWorking", false);
  _shakeAnimPlaying = false;
}

void JoystickPlayerMovementController::InvestorConfrontation(bool isInvesting) {
  if (_joystick) {
    if (isInvesting) {
      _joystick->Hide();
    } else {
      _joystick->Show();
      _joystick->ResetAsReleased();
    }
  }
  isPlayerAtInvestor = isInvesting;
}

}  // namespace game
