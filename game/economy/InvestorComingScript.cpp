/*
 * Cycles the investor through waiting, appearing and being met. CoolDown sets the offer and shows
 * the investor after each wait; the player's entry stops that loop, and StartTimerAgain has to be
 * called to begin a new one. The investorPresent flag ends the shine and gates the trigger.
 */
#include "game/economy/InvestorComingScript.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventManager.h"
#include "game/core/PlayerCollider.h"
#include "game/core/SaturatingMath.h"
#include "game/economy/InvestAmountScript.h"
#include "game/player/JoystickPlayerMovementController.h"

namespace game {

namespace {
constexpr engine::Vector3 kShineStartScale{2.0f, 1.3f, 2.0f};
constexpr float kShineHighY = 2.0f;
constexpr float kShineLowY = 1.3f;
}  // namespace

void InvestorComingScript::Start() {
  TimeToInvest(false);
  StartTimerAgain();
  _investAmountScript = GetComponent<InvestAmountScript>();
}

// Visuals, trigger and flag change together, so a hidden investor cannot be walked into.
void InvestorComingScript::TimeToInvest(bool timeToInvest) {
  if (investorVisuals) investorVisuals->SetActive(timeToInvest);
  if (engine::Collider* trigger = GetComponent<engine::Collider>()) trigger->SetEnabled(timeToInvest);
  investorPresent = timeToInvest;
}

void InvestorComingScript::StartTimerAgain() { coolDownRoutine = StartRoutine(CoolDown()); }

engine::Routine InvestorComingScript::CoolDown() {
  while (true) {
    co_await engine::Wait(coolDown);
    // The offer is fixed on arrival: 120 seconds of play at a rate of 0.5 give 60.
    investedAmount = _investAmountScript ? SaturatingToInt(_investAmountScript->GetMoneyToInvest()) : 0;
    TimeToInvest(true);
    world().system<EventManager>().InvestorArrived.Raise();
    if (shineBox) {
      shineBox->transform().SetLocalScale(kShineStartScale);
      StartRoutine(Shine());
    }
  }
}

engine::Routine InvestorComingScript::Shine() {
  while (investorPresent && shineBox) {
    engine::Transform& box = shineBox->transform();
    const float half = tweenDuration;
    engine::Tweens::ScaleY(box, kShineHighY, half).SetTarget(*shineBox).OnComplete([&box, half] {
      engine::Tweens::ScaleY(box, kShineLowY, half).SetTarget(box.sceneObject());
    });
    // Waits out the rise and the fall, 1 second at the default 0.5, before checking the flag
    // again.
    co_await engine::Wait(2.0 * tweenDuration);
  }
}

void InvestorComingScript::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerCollider(other) || !investorPresent) return;
  // The player's body may carry its collider on a child.
  if (auto* movement = other.sceneObject().GetComponentInParent<JoystickPlayerMovementController>())
    movement->InvestorConfrontation(true);
  ++_visits;
  if (investorPopUp) investorPopUp->SetActive(true);
  // Otherwise the loop would change the offer and announce another arrival while the pop-up is
  // open.
  StopRoutine(coolDownRoutine);
}

}  // namespace game
