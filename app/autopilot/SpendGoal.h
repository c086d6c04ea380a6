#pragma once
// Spending, inside the store: the cheapest thing the balance pays for is bought
// first, whatever it is (a tank level, a seat, a worker, a furniture piece, speed
// or stack), since every step pays back; the autopilot opens its panel or window,
// presses buy and closes it again, as a player does. When nothing is affordable it
// now and then watches a rewarded ad for a free step, seats first.

#include <string>

#include "app/autopilot/AutopilotGoal.h"
#include "app/autopilot/ShopSight.h"
#include "app/autopilot/StoreSight.h"

namespace engine {
class World;
}

namespace app {

class SpendGoal : public AutopilotGoal {
 public:
  // Game seconds between two purchases, and between two rewarded ads.
  static constexpr double kPause = 1.5;
  static constexpr double kAdPause = 90.0;
  // A window's opening tween and the purchase's effects settle in this time.
  static constexpr double kSettle = 0.5;

  explicit SpendGoal(engine::World& world) : _world(world), _sight(world), _shop(world) {}

  std::string_view name() const override { return "spend"; }
  bool IsWanted(const GameView& view) const override;
  void Act(const GameView& view, Hands& hands, AutopilotCounters& counters) override;
  std::string activity() const override { return "spend: " + _activity; }
  // From opening a window to closing it.
  bool InTheMiddle() const override { return _step != Step::None; }
  // A purchase that does not go through is dropped; the window is closed first.
  bool GiveUp(const GameView& view) override;

  // The kind of the last purchase asked for through an ad (empty for none).
  const std::string& adKind() const { return _adKind; }

 private:
  enum class Step { None, Open, Buy, Close };
  // To closing the window when it shows, else done.
  void CloseOrFinish(const GameView& view);
  // The offer to go for now, if any.
  bool Choose(const GameView& view, ShopOffer& chosen) const;
  bool TapButton(Hands& hands, const engine::Button* button);
  bool TapOpener(Hands& hands, const ShopOffer& offer);
  void Finish(const GameView& view);

  engine::World& _world;
  mutable StoreSight _sight;
  ShopSight _shop;
  ShopOffer _offer;
  Step _step = Step::None;
  double _stepSince = 0.0;
  double _lastDone = -1e9;
  double _lastAd = -1e9;
  std::string _adKind;
  std::string _activity = "looking";
};

}  // namespace app
