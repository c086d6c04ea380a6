/*
 * Plays the tutorial stages that need a particular action from the player. StepFor works out the
 * step from the stage and the view at every call, and IsWanted and Act both rely on it, so no
 * current step is stored. Dropping fruit and walking in are passed to the _deliver and _serve
 * goals; the rest are taps made here. Only the upgrades window needs memory: whether it was
 * opened, when, and whether its close button was tapped.
 */
#include "app/autopilot/TutorialGoal.h"

#include "app/autopilot/GameView.h"
#include "app/autopilot/Hands.h"
#include "content/ObjectNames.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/player/JoystickPlayerMovementController.h"
#include "game/store/TankManagement.h"
#include "game/tutorial/TutorialManager.h"

namespace app {

namespace {
constexpr const char* kUpgradesButton = content::names::kPlayerUpgradeButton;
constexpr const char* kUpgradesWindow = content::names::kPlayerUpgradeWindow;
constexpr const char* kCloseButton = content::names::kPlayerUpgradeCloseButton;
// A window that has not shown by then is not coming.
constexpr double kWindowWaitSeconds = 2.0;
// The window grows into place first; a tap while it grows may miss its button.
constexpr double kWindowSettleSeconds = 0.6;

// Also false with no player or while a tree is being shaken, so the fruit and entry steps wait for
// the shaking to end.
bool Outside(const GameView& view) {
  const game::JoystickPlayerMovementController* player = view.player();
  return player && player->isActiveAndEnabled() && !view.ShakingTree();
}
}  // namespace

TutorialGoal::Step TutorialGoal::StepFor(const GameView& view) const {
  const game::TutorialManager* tutorial = view.tutorial();
  if (!tutorial) return Step::None;
  using game::Stages;
  const Stages stage = tutorial->tutorialStage();
  const game::FruitCollectionController* stack = view.stack();
  const int32_t carried = stack ? stack->GetCollectedFruitsAmount() : 0;
  switch (stage) {
    case Stages::TankCrate:
    case Stages::TankCrateJumping: {
      const game::TankManagement* tank = tutorial->lemonadeTank;
      return tank && tank->crate && !tank->IsTankOpen() && !Outside(view) ? Step::OpenCrate : Step::None;
    }
    case Stages::ShowDropZone: {
      // Once the shaken crop is picked up (the harvest goal does that).
      if (carried == 0 || !Outside(view)) return Step::None;
      // Outside has just returned true, which guarantees that the player is not null here.
      const bool leftOver = view.NearestLooseFruit(view.player()->transform().position(), {}) != nullptr;
      // A full stack goes to the drop zone even if fruit is left on the ground; a partly filled
      // one waits until no loose fruit remains.
      return view.StackIsFull() || !leftOver ? Step::DropFruit : Step::None;
    }
    case Stages::ShowEntry:
      return carried == 0 && Outside(view) ? Step::WalkIn : Step::None;
    case Stages::ShowPlayerUpgrades:
      return _world.Find(kUpgradesButton) ? Step::OpenUpgrades : Step::None;
    default:
      // In any other stage, the flag keeps this goal wanted until the window it opened is dealt
      // with.
      return _upgradesOpened ? Step::CloseUpgrades : Step::None;
  }
}

bool TutorialGoal::IsWanted(const GameView& view) const { return StepFor(view) != Step::None; }

bool TutorialGoal::TapElement(Hands& hands, const char* name) {
  engine::SceneObject* element = _world.Find(name);
  const auto* rect = element ? element->GetComponent<engine::RectTransform>() : nullptr;
  // False means no tap was made, so a missing element is tried again on a later call and does not
  // count as done.
  if (!rect) return false;
  const engine::Rect r = rect->screenRect();
  return hands.Tap({r.x + 0.5f * r.width, r.y + 0.5f * r.height});
}

void TutorialGoal::Act(const GameView& view, Hands& hands, AutopilotCounters& counters) {
  switch (StepFor(view)) {
    case Step::OpenCrate:
      _activity = "opening the lemonade crate";
      // StepFor gives OpenCrate only after checking the tutorial, the tank and its crate, so this
      // chain needs no null checks of its own.
      hands.TapWorld(view.tutorial()->lemonadeTank->crate->transform().position());
      return;
    case Step::DropFruit:
      _activity = "dropping the fruit where the arrow points";
      _deliver.Act(view, hands, counters);
      return;
    case Step::WalkIn:
      _activity = "walking in where the arrow points";
      _serve.IsWanted(view);  // looks at the store afresh
      _serve.Act(view, hands, counters);
      return;
    case Step::OpenUpgrades:
      _activity = "opening the player upgrades";
      // The window counts as opened only once the tap reports success; the waiting times below
      // start from that moment.
      if (TapElement(hands, kUpgradesButton)) {
        _upgradesOpened = true;
        _closeTapped = false;
        _openedAt = view.now();
      }
      return;
    case Step::CloseUpgrades:
      _activity = "closing the player upgrades";
      // Nothing to buy yet: close the window once it has shown, then carry on playing.
      if (!_world.Find(kUpgradesWindow)) {
        // A window that is absent after the close tap has closed, and one that never showed is
        // given up: opened at 10, it is dropped once the time passes 12. Clearing the flag ends
        // the step.
        if (_closeTapped || view.now() - _openedAt > kWindowWaitSeconds) _upgradesOpened = _closeTapped = false;
        hands.Lift();
      } else if (view.now() - _openedAt > kWindowSettleSeconds && TapElement(hands, kCloseButton)) {
        // The opened flag stays set, so the close button is tapped again while the window still
        // shows; only its absence ends the step.
        _closeTapped = true;
      } else if (!hands.isDown()) {
        hands.Lift();
      }
      return;
    case Step::None:
      hands.Lift();
      return;
  }
}

}  // namespace app
