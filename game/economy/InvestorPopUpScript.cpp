/*
 * Presents the investor's offer and settles it. OnEnable copies the amount and plays the entrance;
 * accepting leads through a rewarded ad to Accepted, which pays, while declining pays nothing.
 * Both deactivate the pop-up, then call Leave to hide the investor and restart the wait.
 */
#include "game/economy/InvestorPopUpScript.h"

#include <string>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPlacements.h"
#include "game/core/EventManager.h"
#include "game/economy/InvestorComingScript.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/widgets/MoneyText.h"

namespace game {

void InvestorPopUpScript::Awake() {
  _investorComingScript = world().FindObjectOfType<InvestorComingScript>();
  _joystickPlayerMovementController = world().FindObjectOfType<JoystickPlayerMovementController>();
}

void InvestorPopUpScript::OnEnable() {
  if (background) {
    background->sceneObject().SetActive(true);
    background->color = firstColorForBackground;
    engine::UiTweens::ColorTo(*background, finalColorForBackground, fadeDurationForBackground);
  }
  // Copied on opening, so the label and the payout agree even if investedAmount changes later.
  rewardAmount = _investorComingScript ? _investorComingScript->investedAmount : 0;
  engine::Transform& panel = transform();
  // Reset on each opening, since the last one left the panel at full size; it grows to 1.1, then
  // settles at 1.
  panel.SetLocalScale(engine::Vector3::zero());
  const float settle = pointOneToOneDuration;
  engine::Tweens::Scale(panel, 1.1f, zeroToPointOneDuration).SetTarget(sceneObject()).OnComplete([&panel, settle] {
    engine::Tweens::Scale(panel, 1.0f, settle).SetTarget(panel.sceneObject());
  });
  if (rewardLabel) rewardLabel->text = MoneyText::Price(rewardAmount);
}

void InvestorPopUpScript::OnDisable() {
  if (background) background->sceneObject().SetActive(false);
  // Placed here so that the player is released whichever way the pop-up closes.
  if (_joystickPlayerMovementController) _joystickPlayerMovementController->InvestorConfrontation(false);
}

void InvestorPopUpScript::SureButtonPressed() {
  engine::World& w = world();
  const uint64_t id = instanceId();
  // The reward may come after this scene is gone: find the pop-up again by its id.
  AdManager::Instance(w).ShowRewarded(AdPlacements::InvestorRewarded, [&w, id] {
    if (auto* popUp = dynamic_cast<InvestorPopUpScript*>(w.FindComponentById(id))) popUp->Accepted();
  });
}

void InvestorPopUpScript::Accepted() {
  // A reward reported twice, or after the offer was declined, pays nothing more.
  if (!sceneObject().activeSelf()) return;
  const int32_t amount = rewardAmount;
  // Deactivated before paying, because the active flag is what turns a second reward away.
  sceneObject().SetActive(false);
  world().system<EventManager>().OnCoinCollected(amount, CoinSource::Investor);
  Leave();
}

void InvestorPopUpScript::CancelButtonPressed() {
  sceneObject().SetActive(false);
  Leave();
}

void InvestorPopUpScript::Leave() {
  if (!_investorComingScript) return;
  _investorComingScript->TimeToInvest(false);
  // The meeting stopped the wait loop, so without this call the investor would not return.
  _investorComingScript->StartTimerAgain();
}

}  // namespace game
