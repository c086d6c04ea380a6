#pragma once
// Writes down what a run goes through for AutoplayTimeline, from the game's events
// (coins by source and by what they bought, zones, bridges, the dock) and the ad
// network's (rewards, interstitials shown), with the coin balance sampled after a
// frame now and then. It only listens: play is the same with or without it.

#include <array>
#include <cstdint>
#include <string>

#include "app/autopilot/AutoplayTimeline.h"
#include "engine/core/Signal.h"
#include "engine/services/ads/AdPlacement.h"
#include "game/core/CoinFlow.h"
#include "game/core/GameFact.h"
#include "game/core/SaveData.h"

namespace engine {
class World;
}

namespace app {

class TimelineRecorder {
 public:
  static constexpr double kSampleEverySeconds = 5.0;

  TimelineRecorder(engine::World& world, uint64_t seed);
  TimelineRecorder(const TimelineRecorder&) = delete;  // the handlers hold on to this one
  TimelineRecorder& operator=(const TimelineRecorder&) = delete;

  // After each frame, with the level and balance the session holds (level 0: not yet begun).
  void AfterFrame(int32_t level, int32_t coins);
  // The run is over: what the autopilot was doing last.
  const AutoplayTimeline& Finish(const std::string& lastGoal);
  const AutoplayTimeline& timeline() const { return _timeline; }

 private:
  AutoplayTimeline::Level& Current();
  double Now() const;
  void Step(const char* what, std::string kind, int32_t price, bool ad = false);
  void Spent(game::CoinSink sink, int32_t cost);
  void ZonesOpened(const std::array<bool, game::kSavedZoneCount>& open);
  void Fact(game::GameFact fact);

  engine::World& _world;
  AutoplayTimeline _timeline;
  double _nextSample = 0.0;
  std::array<bool, game::kSavedZoneCount> _open{};
  std::array<int32_t, game::kSavedZoneCount> _paid{};
  bool _dockSeen = false;
  engine::ScopedSubscription<game::CoinSource, int32_t> _earned;
  engine::ScopedSubscription<game::CoinSink, int32_t> _spent;
  engine::ScopedSubscription<int32_t, int32_t> _paidForZone;
  engine::ScopedSubscription<const std::array<bool, game::kSavedZoneCount>&> _zones;
  engine::ScopedSubscription<game::GameFact> _facts;
  engine::ScopedSubscription<engine::AdPlacement> _rewarded;
  engine::ScopedSubscription<> _interstitial;
};

}  // namespace app
