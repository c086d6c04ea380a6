#pragma once
// Counts what was bought, by kind, from what the level shows: the upgrade levels
// and the owned furniture going up; a purchase event that cost nothing came
// through a rewarded ad.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/core/Signal.h"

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

  // Listens to the purchase events until it goes.
  explicit PurchaseTally(engine::World& world);
  PurchaseTally(const PurchaseTally&) = delete;  // the handler holds on to this one
  PurchaseTally& operator=(const PurchaseTally&) = delete;

  // Every kind in the report from the start, at zero.
  static void Name(AutopilotCounters& counters);
  void Observe(const GameView& view, AutopilotCounters& counters);

 private:
  uint64_t _session = 0;
  std::array<int32_t, kKindCount> _seen{};
  int64_t _freeSteps = 0;
  engine::ScopedSubscription<int32_t> _purchases;
};

}  // namespace app
