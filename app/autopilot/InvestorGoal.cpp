#include "app/autopilot/InvestorGoal.h"

#include "app/autopilot/GameView.h"
#include "app/autopilot/Hands.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/InvestorPopUpScript.h"

namespace app {

namespace {
// A video plays for a few seconds; an offer still open well after is declined.
constexpr double kGiveUpSeconds = 15.0;

engine::RectTransform* ButtonRect(engine::World& world, const char* name) {
  engine::SceneObject* button = world.Find(name);
  return button && button->activeInHierarchy() ? button->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

bool InvestorGoal::IsWanted(const GameView& view) const {
  const auto* popUp = view.world().FindObjectOfType<game::InvestorPopUpScript>();
  return popUp != nullptr;
}

void InvestorGoal::Act(const GameView& view, Hands& hands, AutopilotCounters&) {
  const double now = view.now();
  if (_offeredAt < 0.0 || now - _offeredAt > 2.0 * kGiveUpSeconds) {
    _offeredAt = now;  // a new offer
    _accepted = false;
  }
  const bool declining = now - _offeredAt > kGiveUpSeconds;
  engine::RectTransform* button = ButtonRect(view.world(), declining ? "CancelButton" : "SureButton");
  if (!button || (_accepted && !declining)) {
    hands.Lift();
    _activity = "watching the video";
    return;
  }
  if (hands.Tap(button->screenPivot())) {
    _accepted = !declining;
    if (declining) _offeredAt = -1.0;
  }
  _activity = declining ? "declining the offer" : "taking the offer";
}

}  // namespace app
