/*
 * Pays a chest's bonus once, as a timed routine: the chest grows and opens, the label pops, the
 * whole amount is credited, then bills fly and the chest shrinks away. The _opened flag ties the
 * methods together: OpenSilently or the start of MoneyTween sets it, and SetMoney does nothing
 * from then on.
 */
#include "game/orchard/Flowers.h"

#include "engine/core/World.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/view/Animator.h"
#include "engine/view/Shape.h"
#include "game/core/EventManager.h"
#include "game/store/MoneyPooler.h"
#include "game/widgets/MoneyText.h"

namespace game {

void Flowers::Awake() {
  engine::World& w = world();
  _money = w.FindObjectOfType<MoneyPooler>();
}

void Flowers::OpenSilently() {
  _opened = true;
  if (bonusLabel) bonusLabel->sceneObject().SetActive(false);
}

void Flowers::SetMoney(int32_t newMoney) {
  if (_opened) return;
  moneyToCollect = newMoney;
  if (bonusLabel) bonusLabel->text = MoneyText::Gain(newMoney);
}

engine::Routine Flowers::MoneyTween() {
  // Set before the first wait, so SetMoney can't change the amount or the label while the chest is
  // opening.
  _opened = true;
  engine::Animator* animator = chest ? chest->GetComponent<engine::Animator>() : nullptr;
  if (chest) {
    chest->transform().SetLocalScale(engine::Vector3::zero());
    chest->SetActive(true);
    engine::Tweens::Scale(chest->transform(), 1.0f, chestSpawningTime).SetTarget(*chest);
  }
  co_await engine::Wait(chestSpawningTime);
  if (animator) animator->SetBool(kAnimateChest, true);
  co_await engine::Wait(chestAnimationTime);
  if (bonusLabel) {
    engine::Transform& label = bonusLabel->transform();
    const float down = labelDownScaleTime;
    // The second tween starts after this block has ended, so its duration is captured by copy.
    engine::Tweens::Scale(label, 1.1f, labelUpScaleTime)
        .SetTarget(label.sceneObject())
        .OnComplete([&label, down] { engine::Tweens::Scale(label, 1.0f, down).SetTarget(label.sceneObject()); });
  }
  // Credits the full bonus in one go, with the default times 0.4 + 2.1 = 2.5 seconds in. The bills
  // below are only for show, so a missing pooler or bill costs the player nothing.
  world().system<EventManager>().OnCoinCollected(moneyToCollect, CoinSource::Chest);
  const engine::Vector3 from = (chest ? chest->transform().position() : transform().position()) + engine::Vector3::up();
  for (int32_t i = 0; i < moneyCountToTween; ++i) {
    engine::SceneObject* bill = _money ? _money->GetObject() : nullptr;
    if (bill) world().system<EventManager>().BillFlewToCounter.Raise(bill, finalRotation, tweenDuration, from);
    co_await engine::Wait(timeBetweenMoney);
  }
  if (chest) engine::Tweens::Scale(chest->transform(), 0.0f, chestSpawningTime).SetTarget(*chest);
  if (animator) animator->SetBool(kAnimateChest, false);
  co_await engine::Wait(chestSpawningTime);
  if (bonusLabel) bonusLabel->sceneObject().SetActive(false);
}

}  // namespace game
