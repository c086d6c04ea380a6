#pragma once
// A player that is a program. Before each frame it reads the world and feeds
// input through its hands: the first goal of its list that has something to do
// acts. It counts what it observes for the report.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/AutopilotCounters.h"
#include "app/autopilot/AutopilotGoal.h"
#include "app/autopilot/DeliveryTally.h"
#include "app/autopilot/ExplorationTally.h"
#include "app/autopilot/GameView.h"
#include "app/autopilot/GoalWatch.h"
#include "app/autopilot/Hands.h"
#include "app/autopilot/PurchaseTally.h"
#include "app/autopilot/StoreSight.h"
#include "app/autopilot/StoreTally.h"

namespace engine {
class World;
}

namespace app {

class Autopilot {
 public:
  // With the goals of the game as far as the autopilot knows it.
  explicit Autopilot(engine::World& world);
  Autopilot(engine::World& world, std::vector<std::unique_ptr<AutopilotGoal>> goals);

  // Reads the world and feeds this frame's input; call it before the frame runs.
  void BeforeFrame();
  // Reads the world once more after the last frame, so the counters hold what it did.
  void AfterLastFrame();

  const AutopilotCounters& counters() const { return _counters; }
  // The goal acting now and what it is doing ("idle" when none).
  std::string activity() const;
  // The current level and coin balance as the session holds them (0 before it starts).
  int32_t level() const;
  int32_t coins() const;

 private:
  void Observe();
  // Grows whenever the game moves on: the sum of the counters of what was made of it.
  double Progress() const;
  static constexpr std::array<const char*, 10> kProgressCounters = {
      "fruitHarvested", "fruitDropped", "fruitSold",     "juiceMade",     "coinsEarned",
      "coinsSpent",     "zonesOpened",  "cupsServed",    "tipsCollected", "investorVisits"};

  engine::World& _world;
  GameView _view;
  Hands _hands;
  std::vector<std::unique_ptr<AutopilotGoal>> _goals;
  AutopilotGoal* _acting = nullptr;
  AutopilotCounters _counters;
  DeliveryTally _tally;
  ExplorationTally _exploration;
  PurchaseTally _purchases;
  StoreSight _store;
  StoreTally _storeTally;
  GoalWatch _watch;
  mutable std::array<std::optional<size_t>, kProgressCounters.size()> _progressPlaces{};  // read every frame
  std::vector<uint64_t> _carried;  // ids of the fruit on the stack at the last look
};

}  // namespace app
