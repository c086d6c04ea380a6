/*
 * Turns game and ad events into a record per level. The subscriptions made in the constructor
 * write into the last level of _timeline, while AfterFrame starts new levels and samples the
 * balance. A level change is noticed only after the frame, so events handled before that call
 * still go to the old level. Sample and step times count from their level's start.
 */
#include "app/autopilot/TimelineRecorder.h"

#include <utility>

#include "app/autopilot/PurchaseTally.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/core/EventManager.h"

namespace app {

namespace {

const char* SourceName(game::CoinSource source) {
  switch (source) {
    case game::CoinSource::Cup:
      return "cup";
    case game::CoinSource::Tip:
      return "tip";
    case game::CoinSource::Selling:
      return "selling";
    case game::CoinSource::Investor:
      return "investor";
    case game::CoinSource::Chest:
      return "chest";
  }
  return "other";
}

// The purchase kinds of the report, in the order of the coin sinks; a zone after them.
const char* SinkName(game::CoinSink sink) {
  // The sink's value doubles as the index into kKinds, so the two must keep the same order.
  const auto index = static_cast<size_t>(sink);
  return index < PurchaseTally::kKindCount ? PurchaseTally::kKinds[index] : "zone";
}
// Zone must come right after the last kind. A sink added before it without a matching kind stops
// the build instead of shifting the labels.
static_assert(static_cast<size_t>(game::CoinSink::Zone) == PurchaseTally::kKindCount);

}  // namespace

// The handlers capture this and write to the timeline and zone arrays. The subscriptions are
// declared after those members, so they are destroyed first and no handler outlives what it writes
// to.
TimelineRecorder::TimelineRecorder(engine::World& world, uint64_t seed)
    : _world(world),
      _earned(world.system<game::EventManager>().CoinsEarnedFrom.SubscribeScoped(
          [this](game::CoinSource source, int32_t amount) { Current().earned[SourceName(source)] += amount; })),
      _spent(world.system<game::EventManager>().CoinsSpentOn.SubscribeScoped(
          [this](game::CoinSink sink, int32_t cost) { Spent(sink, cost); })),
      _paidForZone(world.system<game::EventManager>().PaidForZone.SubscribeScoped([this](int32_t zone, int32_t paid) {
        // Overwrites instead of adding: the last amount reported for a zone is the price
        // ZonesOpened logs for it.
        if (zone >= 0 && static_cast<size_t>(zone) < _paid.size()) _paid[static_cast<size_t>(zone)] = paid;
      })),
      _zones(world.system<game::EventManager>().ZonesOpenedChanged.SubscribeScoped(
          [this](const std::array<bool, game::kSavedZoneCount>& open) { ZonesOpened(open); })),
      _facts(
          world.system<game::EventManager>().FactHappened.SubscribeScoped([this](game::GameFact fact) { Fact(fact); })),
      _rewarded(world.system<engine::Services>().adCallbacks().events.onRewardedVideoAdRewardedEvent.SubscribeScoped(
          [this](const engine::AdPlacement&) { ++Current().rewardedAds; })),
      _interstitial(
          world.system<engine::Services>().adCallbacks().events.onInterstitialAdShowSucceededEvent.SubscribeScoped(
              [this] { ++Current().interstitialAds; })) {
  _timeline.seed = seed;
}

double TimelineRecorder::Now() const { return _world.time().timeAsDouble(); }

// Events may come before the first AfterFrame, so a level numbered 0 is made on demand to hold
// them.
AutoplayTimeline::Level& TimelineRecorder::Current() {
  if (_timeline.levels.empty()) _timeline.levels.emplace_back();
  return _timeline.levels.back();
}

void TimelineRecorder::AfterFrame(int32_t level, int32_t coins) {
  AutoplayTimeline::Level& current = Current();
  const double now = Now();
  if (current.level == 0) {
    // The placeholder takes the first real number and keeps what it has already gathered.
    current.level = level;
  } else if (level > 0 && level != current.level) {
    // The next level's island starts afresh.
    current.end = now;
    // A closing sample, still on the old level's clock: started at 100 and left at 160, it is
    // stamped 60.
    current.coins.emplace_back(now - current.start, coins);
    AutoplayTimeline::Level next;
    next.level = level;
    next.start = now;
    _timeline.levels.push_back(std::move(next));
    _open = {};
    _paid = {};
    _dockSeen = false;
    _nextSample = now;
  }
  if (level > 0 && now >= _nextSample) {
    AutoplayTimeline::Level& l = Current();
    l.coins.emplace_back(now - l.start, coins);
    // Moves on from the due time, not from now, so late frames do not add up: due at 5 and taken
    // at 5.02, the next is due at 10. After a long gap, successive frames each sample until it
    // catches up.
    _nextSample += kSampleEverySeconds;
  }
}

const AutoplayTimeline& TimelineRecorder::Finish(const std::string& lastGoal) {
  _timeline.lastGoal = lastGoal;
  return _timeline;
}

void TimelineRecorder::Step(const char* what, std::string kind, int32_t price, bool ad) {
  AutoplayTimeline::Level& l = Current();
  l.steps.push_back({Now() - l.start, what, std::move(kind), price, ad});
}

// A cost of 0 marks the step as paid for by an ad.
void TimelineRecorder::Spent(game::CoinSink sink, int32_t cost) {
  Current().spent[SinkName(sink)] += cost;
  // A zone is paid a few coins a frame; it counts as bought when it opens.
  if (sink != game::CoinSink::Zone) Step("purchase", SinkName(sink), cost, cost == 0);
}

// The event brings the state of all zones, so only those not open last time are logged: from
// {open, shut} to {open, open} gives one step, for the second.
void TimelineRecorder::ZonesOpened(const std::array<bool, game::kSavedZoneCount>& open) {
  for (size_t i = 0; i < open.size(); ++i)
    if (open[i] && !_open[i]) Step("zone", "zone", _paid[i]);
  _open = open;
}

// Bridges are logged each time their fact arrives, the dock once per level.
void TimelineRecorder::Fact(game::GameFact fact) {
  if (fact == game::GameFact::FirstBridgeOpened) Step("bridge", "first", 0);
  if (fact == game::GameFact::SecondBridgeOpened) Step("bridge", "second", 0);
  if (fact == game::GameFact::DockOpened && !_dockSeen) {
    _dockSeen = true;
    Step("dock", "dock", 0);
  }
}

}  // namespace app
