#include "app/autopilot/InvestorGoal.h"

#include "app/autopilot/GameView.h"
#include "app/autopilot/Hands.h"
#include "content/ObjectNames.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "game/economy/InvestorPopUpScript.h"

namespace app {

namespace {
engine::Button* FindButton(engine::World& world, const char* name) {
  engine::SceneObject* object = world.Find(name);
  return object && object->activeInHierarchy() ? object->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

bool InvestorGoal::IsWanted(const GameView& view) const {
  const auto* popUp = view.world().FindObjectOfType<game::InvestorPopUpScript>();
  return popUp != nullptr;
}

void InvestorGoal::Act(const GameView& view, Hands& hands, AutopilotCounters&) {
  engine::World& world = view.world();
  const double now = view.now();
  // An open offer is looked at in every frame: one seen after a gap is a new offer.
  const uint64_t frame = world.time().frameCount();
  if (!_looked || frame > _lastFrame + 1) {
    _offeredAt = now;
    _accepted = false;
  }
  _looked = true;
  _lastFrame = frame;

  const bool givingUp = now - _offeredAt > kGiveUpSeconds;
  const engine::IAdMediation& ads = world.system<engine::Services>().ads();
  if (_accepted && !givingUp) {
    hands.Lift();
    _activity = ads.isAdShowing() ? "watching the video" : "waiting for the reward";
    return;
  }
  // The answer is chosen with the finger up and kept until the tap is done.
  if (!hands.isDown()) _take = !givingUp && ads.IsRewardedVideoAvailable();
  const engine::Button* button =
      FindButton(world, _take ? content::names::kInvestorTakeButton : content::names::kInvestorDeclineButton);
  const auto at = button ? view.PressPoint(*button) : std::nullopt;
  if (!at) {
    hands.Lift();
    _activity = "waiting for the offer to open";
    return;
  }
  if (hands.Tap(*at) && _take) _accepted = true;
  _activity = _take ? "taking the offer" : "declining the offer";
}

}  // namespace app
