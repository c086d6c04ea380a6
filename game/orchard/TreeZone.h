#pragma once
// A fruit tree: the trigger zone around a tree model. When the player rests in it
// the shaking begins: every long-enough swipe shakes the tree and every so many
// swipes a fruit falls. Once the whole crop is down the fruit becomes collectible
// at once, and the tree regrows under a timer bar with its zone switched off.

#include <cstdint>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/orchard/Zone.h"

namespace engine {
class Collider;
class ParticleEffect;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

struct GameSettings;
class FruitDrops;
class FruitPooler;
class JoystickPlayerMovementController;
class SwerveInputManager;
class TimerBar;

class TreeZone : public Zone {
 public:
  // Set in the scene.
  float timeToDropFruit = 0.1f;  // seconds between two readings of the swipe
  float cooldown = 10.0f;        // regrow time, also the new crop's growing time
  TimerBar* timerBar = nullptr;
  int32_t fruitNumber = 0;  // the fruit kind, by the pool's template index
  engine::Transform* plantTransform = nullptr;
  const GameSettings* _gameSettings = nullptr;
  engine::SceneObject* tree = nullptr;
  engine::ParticleEffect* leavesParticleSystem = nullptr;

  // The current crop in drop order, and the fruit's local positions from start-up.
  std::vector<FruitDrops*> fruitDropsList;
  std::vector<engine::Vector3> fruitPositions;
  int32_t fruitCounter = 0;

  void Start() override;

  void OnZoneTriggered(engine::Collider* player) override;
  void OnZoneExit(engine::Collider* player) override;

  engine::Routine FruitDropCounter();
  void TimeToDropFruit();
  void Being(float second);
  engine::Routine UpdateCooldown();
  void OnEnd();

  bool isShaking() const { return _inTreeZone; }
  bool isRegrowing() const { return _regrowing; }
  float remainingDuration() const { return _remainingDuration; }
  // Ripe: the crop hangs whole and the zone is on.
  bool isRipe() const;

 private:
  void Shake(int32_t shakeCount);

  bool _inTreeZone = false;
  bool _regrowing = false;
  float _remainingDuration = 0.0f;
  engine::Collider* _treeCollider = nullptr;
  engine::Vector3 originalTreePosition;
  engine::Quaternion originalTreeRotation;
  engine::Tween shakeTween;
  JoystickPlayerMovementController* _movement = nullptr;
  SwerveInputManager* _swerve = nullptr;
  FruitPooler* _pooler = nullptr;
};

}  // namespace game
