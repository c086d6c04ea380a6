#pragma once
// Counts what was bought, by kind, from what the level shows: the upgrade levels
// and the owned furniture going up; a purchase event that cost nothing came
// through a rewarded ad.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "game/core/GameEvent.h"

namespace engine {
class World;
}

namespace app {

class AutopilotCounters;
class GameView;

class PurchaseTally {
 public:
  static constexpr const char* kKinds[] = {"lemonadeTank", "strawberryTank", "orangeTank", "customerSlot",
                                           "worker",       "speed",          "stack",      "furniture"};
  static constexpr std::size_t kKindCount = std::size(kKinds);

  explicit PurchaseTally(engine::World& world);

  // Every kind in the report from the start, at zero.
  static void Name(AutopilotCounters& counters);
  void Observe(const GameView& view, AutopilotCounters& counters);

 private:
  uint64_t _session = 0;
  std::array<int32_t, kKindCount> _seen{};
  int64_t _freeSteps = 0;
  game::EventSubscription _purchases;
};

}  // namespace app
