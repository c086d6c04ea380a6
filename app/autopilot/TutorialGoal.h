#pragma once
// Following the first level's guide as a new player does: tap the crate it points
// at, take the fruit to the drop zone it marks, walk back into the store when it
// says so, and open the player upgrades it points at (and close them again). The
// rest of the guide (serving, going out, shaking the tree) is what the other goals
// do anyway.
#include <string>

#include "app/autopilot/AutopilotGoal.h"
#include "app/autopilot/DeliverGoal.h"
#include "app/autopilot/ServeGoal.h"

namespace engine {
class World;
}

namespace app {

class TutorialGoal : public AutopilotGoal {
 public:
  explicit TutorialGoal(engine::World& world) : _world(world), _serve(world) {}

  std::string_view name() const override { return "tutorial"; }
  bool IsWanted(const GameView& view) const override;
  void Act(const GameView& view, Hands& hands, AutopilotCounters& counters) override;
  std::string activity() const override { return "tutorial: " + _activity; }

 private:
  enum class Step { None, OpenCrate, DropFruit, WalkIn, OpenUpgrades, CloseUpgrades };
  Step StepFor(const GameView& view) const;
  // Taps the middle of a named interface element while it shows; true once the tap is done.
  bool TapElement(Hands& hands, const char* name);

  engine::World& _world;
  mutable ServeGoal _serve;  // walks in through the door
  DeliverGoal _deliver;      // rests in the drop zone
  bool _upgradesOpened = false;
  bool _closeTapped = false;
  double _openedAt = 0.0;
  std::string _activity = "waiting";
};

}  // namespace app
