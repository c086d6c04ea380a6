/*
 * Takes payment for a locked zone over many frames, then opens it. Resting on the zone starts two
 * routines that share stillPaying and activelyPaying: PayMoney charges the coins that PaymentStep
 * picks, and ThrowMoney sends bills only while those charges go through. When paidMoney reaches
 * cost, PayMoney calls Unlock, which animates the result and reports it to the ExplorationManager.
 * OpenZone reaches the open state with neither payment nor animation. The amount due is not
 * stored: Rest derives it from cost and paidMoney, so either can change on its own.
 */
#include "game/orchard/NewTree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/view/Shape.h"
#include "game/core/EventManager.h"
#include "game/core/GameSettings.h"
#include "game/core/RecordKeeper.h"
#include "game/core/SaturatingMath.h"
#include "game/core/SaveSystem.h"
#include "game/orchard/ExplorationManager.h"
#include "game/orchard/Flowers.h"
#include "game/orchard/TreeZone.h"
#include "game/store/MoneyPooler.h"
#include "game/widgets/MoneyText.h"

namespace game {

namespace {
constexpr const char* kTreeTag = "Tree";
constexpr const char* kFlowersTag = "Flowers";
constexpr float kOvershootScale = 1.2f;

engine::Ease EaseNamed(const std::string& name) { return engine::ParseEase(name).value_or(engine::Ease::OutQuad); }
}  // namespace

void NewTree::Awake() {
  engine::World& w = world();
  _explorationManager = w.FindObjectOfType<ExplorationManager>();
  if (!money) money = w.FindObjectOfType<MoneyPooler>();
}

void NewTree::Start() {
  _startedUp = true;
  if (gameSettings) {
    timeBetweenMoney = gameSettings->timeBetweenMoneyTween;
    growToPointTwoDuration = gameSettings->treeGrowToPointTwoDuration;
    growToOriginalDuration = gameSettings->treeGrowOriginalDuration;
    disappearDuration = gameSettings->zoneDisappearingDuration;
  }
  // A zone opened before Start has already shown its object, which must not be hidden again.
  if (treeToSpawn && !_unlocked) treeToSpawn->SetActive(false);
  WriteLabel();
  CheckMoneyEnough();
}

int32_t NewTree::Balance() const {
  const SaveData* record = world().system<RecordKeeper>().record();
  return record ? record->coin : 0;
}

// Subtracts in 64 bits because the 32-bit difference could overflow: cost 2147483647 with
// paidMoney -1 gives 2147483648, which is clamped to 2147483647. The result is negative when more
// was paid than the price, so WriteLabel floors it at 0.
int32_t NewTree::Rest() const {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{cost} - paidMoney, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void NewTree::WriteLabel() {
  if (priceLabel) priceLabel->text = MoneyText::Price(std::max(Rest(), 0));
}

void NewTree::CheckMoneyEnough() {
  if (priceLabel) priceLabel->color = Balance() < Rest() ? invalidColor : validColor;
}

void NewTree::AdjustTreeCost(int32_t openZoneCount, int32_t levelNumber) {
  if (gameSettings) SetCost(ExplorationManager::ZoneCost(*gameSettings, openZoneCount, levelNumber));
}

void NewTree::SetCost(int32_t newCost) {
  cost = newCost;
  WriteLabel();
  // The flower patch's money is derived from the price, so a new price has to come through here to
  // keep the two in step: a multiplier of 1.5 and a cost of 100 give 150.
  if (treeToSpawn && treeToSpawn->CompareTag(kFlowersTag) && gameSettings)
    if (Flowers* flowers = treeToSpawn->GetComponent<Flowers>())
      flowers->SetMoney(SaturatingToInt(gameSettings->multiplierForFlowers * static_cast<float>(cost)));
}

// Tries the largest step first and falls through to smaller ones. With the default steps, 10 coins
// due, plenty in hand and more than 3 seconds of resting, it pays 8; with 2 due no boosted step is
// below the rest, so the plain step pays 1 and then 1.
int32_t NewTree::PaymentStep(float seconds, int32_t rest, int32_t balance, bool tutorialPrice) const {
  if (rest <= 0) return 0;
  // At the tutorial price nothing is taken until the player can cover the whole rest: 49 coins
  // against 50 due pay 0.
  if (tutorialPrice && balance < rest) return 0;
  // The boosted steps never pay the last coins: each applies only while it is below
  // both what is left and what the player holds.
  const auto below = [&](int32_t step) { return step < rest && step < balance; };
  if (seconds > 3.0f && below(veryBigBoostedCoinPerFrame)) return veryBigBoostedCoinPerFrame;
  if (seconds > 2.0f && below(bigBoostedCoinPerFrame)) return bigBoostedCoinPerFrame;
  if (seconds > 1.0f && below(boostedCoinPerFrame)) return boostedCoinPerFrame;
  // The plain step lands exactly on the price: paying past it would never open the zone.
  const int32_t step = std::min(coinPerFrame, rest);
  return balance < step ? 0 : step;
}

void NewTree::OnZoneTriggered(engine::Collider*) {
  if (_unlocked) return;
  stillPaying = true;
  // PayMoney notices an exit only at the top of its next turn. A player who returns before that
  // finds the flag still false and the running pair carries on, so two PayMoney routines never
  // charge side by side.
  if (routineHasCompleted) {
    routineHasCompleted = false;
    StartRoutine(PayMoney());
    StartRoutine(ThrowMoney());
  }
}

void NewTree::OnZoneExit(engine::Collider*) { stillPaying = false; }

engine::Routine NewTree::PayMoney() {
  // Local to the routine, so leaving the zone and coming back starts the boost from zero again.
  float seconds = 0.0f;
  while (true) {
    if (!stillPaying) {
      routineHasCompleted = true;
      activelyPaying = false;
      co_return;
    }
    seconds += world().time().deltaTime();
    routineHasCompleted = false;
    const bool tutorialPrice = _explorationManager && _explorationManager->GetIsTutorialPrice();
    const int32_t step = PaymentStep(seconds, Rest(), Balance(), tutorialPrice);
    activelyPaying = step > 0;
    if (step > 0) {
      world().system<EventManager>().OnUpgradePurchased(step, CoinSink::Zone);
      paidMoney = SaturatingAdd(paidMoney, step);
      // Passes the running total rather than this frame's step.
      if (_explorationManager) _explorationManager->PaidMoneyForZone(*this, paidMoney);
    }
    co_await engine::EndOfFrame();
    WriteLabel();
    // Tested after the frame's payment, so the last coin opens the zone without another turn. It
    // is also tested when nothing was paid, which lets a zone with cost 0 open on the first turn.
    if (paidMoney >= cost) {
      Unlock();
      // Same length as the shrink tween started in Unlock, so the point is switched off only when
      // it has shrunk away.
      co_await engine::Wait(disappearDuration);
      sceneObject().SetActive(false);
      co_return;
    }
  }
}

engine::Routine NewTree::ThrowMoney() {
  while (stillPaying && cost != 0 && !_unlocked) {
    if (activelyPaying && money && treeToSpawn) {
      money->SpawnMoney(treeToSpawn->transform());
      co_await engine::Wait(timeBetweenMoney);
    } else {
      // Keeps polling while the player rests without paying, so bills resume as soon as a charge
      // succeeds.
      co_await engine::NextFrame();
    }
  }
}

void NewTree::Unlock() {
  _unlocked = true;
  routineHasCompleted = true;
  activelyPaying = false;
  if (treeToSpawn) {
    engine::SceneObject& opened = *treeToSpawn;
    opened.SetActive(true);
    if (opened.CompareTag(kTreeTag)) {
      engine::Collider* collider = opened.GetComponent<engine::Collider>();
      // Off while the tree grows from nothing, so the player standing there cannot trigger it
      // early; the first tween's end turns it back on.
      if (collider) collider->SetEnabled(false);
      opened.transform().SetLocalScale(engine::Vector3::zero());
      ExplorationManager* exploration = _explorationManager;
      const float settle = growToOriginalDuration;
      const engine::Ease settleEase = EaseNamed(gameSettings ? gameSettings->EaseToOriginal : "OutQuad");
      // Grows past full size to 1.2, then settles to 1.0. The callback captures copies and the
      // opened object instead of this point, which PayMoney deactivates on its own timer.
      engine::Tweens::Scale(opened.transform(), kOvershootScale, growToPointTwoDuration)
          .SetEase(EaseNamed(gameSettings ? gameSettings->easeToPointTwo : "OutQuad"))
          .SetTarget(opened)
          .OnComplete([&opened, collider, exploration, settle, settleEase] {
            engine::Tweens::Scale(opened.transform(), 1.0f, settle).SetEase(settleEase).SetTarget(opened);
            if (collider) collider->SetEnabled(true);
            if (exploration) exploration->AddNewTrees(opened.GetComponent<TreeZone>());
          });
    } else if (opened.CompareTag(kFlowersTag)) {
      if (Flowers* flowers = opened.GetComponent<Flowers>()) flowers->StartRoutine(flowers->MoneyTween());
      if (_explorationManager) _explorationManager->OpenNewZone();
    }
  }
  engine::Tweens::Scale(transform(), 0.0f, disappearDuration).SetTarget(sceneObject());
  // Ends ThrowMoney's loop; PayMoney is already past its own check and goes on to hide the point.
  stillPaying = false;
  if (_explorationManager) _explorationManager->ZoneUnlocked(*this);
}

// Mirrors the end state of Unlock: the tree's collider is on and the point is hidden. Here an
// object without the Tree tag counts as an opened zone, whether or not it has Flowers.
void NewTree::OpenZone() {
  _unlocked = true;
  if (treeToSpawn) {
    treeToSpawn->SetActive(true);
    if (treeToSpawn->CompareTag(kTreeTag)) {
      if (engine::Collider* collider = treeToSpawn->GetComponent<engine::Collider>()) collider->SetEnabled(true);
      if (_explorationManager) _explorationManager->OpenTrees(treeToSpawn->GetComponent<TreeZone>());
    } else {
      if (Flowers* flowers = treeToSpawn->GetComponent<Flowers>()) flowers->OpenSilently();
      if (_explorationManager) _explorationManager->OpenZone();
    }
  }
  transform().SetLocalScale(engine::Vector3::zero());
  sceneObject().SetActive(false);
}

}  // namespace game
