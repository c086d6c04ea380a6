#pragma once
// The game-wide events. They exist once per running game (one per World) and
// outlive scenes. The parts of the game tell what happened through them, and those
// above that care subscribe: the session (the one handler of the money events and
// the writer of the record), the lifetime counters, the tutorial and the interface.
// Every event is synchronous: its handlers run at the raise, in the order they came.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Vector3.h"
#include "engine/core/WorldSystem.h"
#include "game/core/AvailableBeverages.h"
#include "game/core/CoinFlow.h"
#include "game/core/GameEvent.h"
#include "game/core/GameFact.h"
#include "game/core/SaveData.h"
#include "game/core/UpgradeDisplayValues.h"
#include "game/core/UpgradeLevels.h"

namespace engine {
class SceneObject;
}

namespace game {

class EventManager : public engine::WorldSystem {
 public:
  using IntEvent = GameEvent<int32_t>;
  using Event = GameEvent<>;

  explicit EventManager(engine::World& world) : WorldSystem(world) {}

  IntEvent CoinCollected;     // coins gained
  IntEvent UpgradePurchased;  // coins spent
  // The same coins by where they came from and what they went on, raised just after
  // CoinCollected and UpgradePurchased by the part that was paid or sold (0: an ad paid).
  GameEvent<CoinSource, int32_t> CoinsEarnedFrom;
  GameEvent<CoinSink, int32_t> CoinsSpentOn;
  Event FurnitureActivated;
  Event LevelCompleted;
  Event NextClicked;
  Event RetryClicked;
  // Facts the session writes to the record (and acts on): the island's open zones,
  // a zone's paid sum so far (by its saved index), the tutorial's new stage.
  GameEvent<const std::array<bool, kSavedZoneCount>&> ZonesOpenedChanged;
  GameEvent<int32_t, int32_t> PaidForZone;
  IntEvent TutorialStageReached;
  // Facts the lifetime counters count: a fruit dropped into its basket (by fruit kind),
  // a cup of juice taken to a customer (by beverage), a customer taking a seat, a fruit
  // thrown into the sell box, coins spent on an upgrade.
  IntEvent FruitStored;
  IntEvent CupTaken;
  Event CustomerSeated;
  Event FruitThrownAway;
  IntEvent SpentOnUpgrade;
  // A tank came out of its crate: its beverage can be ordered (by AvailableBeverages).
  GameEvent<AvailableBeverages> TankOpened;
  // What happens in play, for those who follow it (the tutorial).
  GameEvent<GameFact> FactHappened;
  void OnFact(GameFact fact) { FactHappened.Raise(fact); }
  // Moments only the sound follows: a tree shaken once more, a fruit falling from it, a
  // fruit landing on the carried stack, fruit poured into a tank as juice, a purchase
  // made (an upgrade or a furniture piece, for coins or after an ad), the investor
  // arriving, a free offer refused for want of an ad to watch, and a cup handed to a
  // customer where it was handed.
  Event TreeShook;
  Event FruitFell;
  Event FruitStacked;
  Event JuiceMade;
  Event PurchaseMade;
  Event InvestorArrived;
  Event RewardedAdUnavailable;
  GameEvent<engine::Vector3> CupHandedOver;
  // Whether the tutorial's own prices are in force: the tutorial answers while it lives.
  std::function<bool()> AreTutorialPricesOn;

  // What the interface shows, told by the parts of the game that change it; the
  // interface (UIManager) follows while it lives.
  Event StorageChanged;                   // baskets or tanks filled or emptied
  GameEvent<float> LevelProgressChanged;  // the level's progress, 0 to 1
  GameEvent<bool> PlayerSideChanged;      // true: the player is inside the store
  GameEvent<bool> SwipeHintWanted;        // while a tree is shaken
  GameEvent<const UpgradeDisplayValues&> UpgradeValuesChanged;
  // A bill flies from a world point up to the coin counter, turning to a rotation.
  GameEvent<engine::SceneObject*, engine::Vector3, float, engine::Vector3> BillFlewToCounter;
  // Whether the pointer is off the interface's own elements: the interface answers.
  std::function<bool()> IsPointerOffTheInterface;

  // The upgrade levels changed (or were set as a level starts): each part that an
  // upgrade tunes (the order book and its tanks, the slots, the workers, the baskets,
  // the stack and the outdoor speed) reads its own row. Raised before the rows above
  // are shown, so they show what the parts now use.
  GameEvent<const UpgradeLevels&> UpgradeLevelsChanged;

  void OnCoinCollected(int32_t coinAmount) { CoinCollected.Raise(coinAmount); }
  void OnUpgradePurchased(int32_t cost) { UpgradePurchased.Raise(cost); }
  void OnCoinCollected(int32_t coinAmount, CoinSource source) {
    CoinCollected.Raise(coinAmount);
    CoinsEarnedFrom.Raise(source, coinAmount);
  }
  void OnUpgradePurchased(int32_t cost, CoinSink sink) {
    UpgradePurchased.Raise(cost);
    CoinsSpentOn.Raise(sink, cost);
  }
  void OnFurnitureActivated() { FurnitureActivated.Raise(); }
  void OnLevelCompleted() { LevelCompleted.Raise(); }
  void OnNextClicked() { NextClicked.Raise(); }
  void OnRetryClicked() { RetryClicked.Raise(); }
};

}  // namespace game
