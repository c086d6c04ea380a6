/*
 * Runs a tree through a cycle of shaking, dropping and regrowing. A trigger starts
 * FruitDropCounter, which samples the swipe at intervals, calls Shake for the motion and
 * TimeToDropFruit for each fruit earned. When fruitCounter reaches the crop size it releases the
 * fruit for collecting, frees the player and calls Being, which requests a new crop and starts
 * UpdateCooldown; OnEnd then makes the tree available again. _inTreeZone covers the shaking and
 * _regrowing the cooldown, while fruitCounter is the index of the next fruit to fall.
 */
#include "game/orchard/TreeZone.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/view/ParticleEffect.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPlacements.h"
#include "game/core/GameSettings.h"
#include "game/orchard/FruitDrops.h"
#include "game/orchard/FruitPooler.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/player/SwerveInputManager.h"
#include "game/core/EventManager.h"
#include "game/widgets/TimerBar.h"

namespace game {

namespace {
constexpr float kShakeDegrees = 5.0f;
constexpr float kShakeSeconds = 0.05f;
}  // namespace

void TreeZone::Start() {
  engine::World& w = world();
  _movement = w.FindObjectOfType<JoystickPlayerMovementController>(true);
  _swerve = w.FindObjectOfType<SwerveInputManager>();
  _pooler = w.FindObjectOfType<FruitPooler>();
  // If the object has several triggers, the last one found is the one switched off during the
  // regrow.
  for (engine::Collider* c : sceneObject().GetComponents<engine::Collider>())
    if (c->isTrigger) _treeCollider = c;
  if (tree) {
    originalTreePosition = tree->transform().localPosition();
    originalTreeRotation = tree->transform().localRotation();
  }
  fruitDropsList = sceneObject().GetComponentsInChildren<FruitDrops>();
  fruitPositions.clear();
  // Kept in the order of fruitDropsList and reused for every later crop, so regrown fruit take the
  // same places.
  for (const FruitDrops* drops : fruitDropsList) fruitPositions.push_back(drops->GetFruitPosition());
}

bool TreeZone::isRipe() const { return !_inTreeZone && !_regrowing && fruitCounter == 0 && !fruitDropsList.empty(); }

void TreeZone::OnZoneTriggered(engine::Collider*) {
  if (_inTreeZone) return;
  if (_movement) _movement->ShakingStarted();
  StartRoutine(FruitDropCounter());
  _inTreeZone = true;
}

// While the tree is shaken the player cannot walk, so a leaving player changes nothing.
void TreeZone::OnZoneExit(engine::Collider*) {}

void TreeZone::Shake(int32_t shakeCount) {
  if (!tree) return;
  engine::Transform* t = &tree->transform();
  const engine::Vector3 position = originalTreePosition;
  const engine::Quaternion rotation = originalTreeRotation;
  // Alternates the side: shake 0 tilts by 5 degrees, shake 1 by -5. The two yoyo loops swing out
  // and back.
  const float degrees = shakeCount % 2 == 0 ? kShakeDegrees : -kShakeDegrees;
  world().system<EventManager>().TreeShook.Raise();
  shakeTween = engine::Tweens::LocalAxisRotate(*t, engine::Vector3::forward(), degrees, kShakeSeconds)
                   .SetLoops(2, engine::LoopType::Yoyo)
                   .OnComplete([t, position, rotation] {
                     // Puts back the exact pose saved in Start, so small tween errors cannot add
                     // up over many shakes.
                     t->SetLocalPosition(position);
                     t->SetLocalRotation(rotation);
                   });
}

engine::Routine TreeZone::FruitDropCounter() {
  const float needed = _gameSettings ? _gameSettings->neededSwerveDistance : 0.0f;
  // At least 1, because with 0 the count would match before any swipe and fruit would fall on
  // their own.
  const int32_t swipesPerFruit = _gameSettings ? std::max(1, _gameSettings->neededSwerveCount) : 1;
  world().system<EventManager>().OnFact(GameFact::TreeShakingStarted);
  int32_t swipeCount = 0;
  int32_t shakeCount = 0;
  while (fruitCounter < static_cast<int32_t>(fruitDropsList.size())) {
    co_await engine::Wait(timeToDropFruit);
    const engine::Vector2 swipe = _swerve ? _swerve->GetDisplacement() : engine::Vector2::zero();
    // Counts readings rather than separate gestures: one long swipe scores on every reading, even
    // while the previous shake is still playing. With 3 needed and readings 0.1 seconds apart, a
    // fruit takes at least 0.3 seconds of swiping.
    if (swipe.magnitude() > needed) {
      if (!shakeTween.IsActive()) {
        Shake(shakeCount);
        ++shakeCount;
        if (_movement) _movement->ShakeAnim(kShakeSeconds);
      }
      if (leavesParticleSystem) leavesParticleSystem->Play();
      ++swipeCount;
    }
    if (swipeCount == swipesPerFruit) {
      TimeToDropFruit();
      swipeCount = 0;
    }
  }
  for (FruitDrops* drops : fruitDropsList)
    if (drops) drops->AllowCollecting();
  co_await engine::EndOfFrame();
  AdManager::Instance(world()).ShowInter(AdPlacements::OpenTreeInter);
  world().system<EventManager>().OnFact(GameFact::TreeShakenEmpty);
  if (_movement) _movement->ShakingFinished();
  _inTreeZone = false;
  Being(cooldown);
}

void TreeZone::TimeToDropFruit() {
  if (fruitCounter < 0 || fruitCounter >= static_cast<int32_t>(fruitDropsList.size())) return;
  if (FruitDrops* drops = fruitDropsList[static_cast<size_t>(fruitCounter)]) drops->Dropping();
  world().system<EventManager>().FruitFell.Raise();
  // Advances even for a null entry; otherwise FruitDropCounter would never reach the end of the
  // list.
  ++fruitCounter;
}

void TreeZone::Being(float second) {
  if (_treeCollider) _treeCollider->SetEnabled(false);
  // The fallen crop stays in the world; it is simply no longer the tree's.
  const size_t removed = std::min(fruitPositions.size(), fruitDropsList.size());
  // Removes as many entries from the front as there are saved positions, capped by the list's size
  // so the erase stays in range. This must come before the pooler receives the list for the new
  // crop.
  fruitDropsList.erase(fruitDropsList.begin(), fruitDropsList.begin() + static_cast<std::ptrdiff_t>(removed));
  if (_pooler) _pooler->SpawnFruitOntoTree(fruitPositions, plantTransform, fruitDropsList, fruitNumber, cooldown);
  if (timerBar) timerBar->Show();
  _remainingDuration = second;
  _regrowing = true;
  StartRoutine(UpdateCooldown());
}

engine::Routine TreeZone::UpdateCooldown() {
  while (true) {
    if (_remainingDuration < 0.0f) {
      OnEnd();
      co_return;
    }
    // Fill 0 at the start of the regrow, 1 as it runs out.
    const float fill =
        cooldown != 0.0f ? std::clamp((_remainingDuration - cooldown) / (0.0f - cooldown), 0.0f, 1.0f) : 0.0f;
    // With a cooldown of 10 and 4 seconds left, the fill is (4 - 10) / (0 - 10) = 0.6.
    if (timerBar) timerBar->SetFillAmount(fill);
    _remainingDuration -= world().time().deltaTime();
    co_await engine::NextFrame();
  }
}

void TreeZone::OnEnd() {
  if (timerBar) timerBar->Hide();
  if (_treeCollider) _treeCollider->SetEnabled(true);
  // Reset only now, so isRipe stays false and no new shaking starts from a stale count during the
  // regrow.
  fruitCounter = 0;
  _regrowing = false;
}

}  // namespace game
