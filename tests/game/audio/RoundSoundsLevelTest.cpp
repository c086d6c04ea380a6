// The sounds a real level chooses as it is played: a scripted round from the tree
// to the purchase, and the cue limit under a burst of coins. Headless, so they are
// only chosen (a recording service hears them); no device is opened.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/ObjectNames.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/audio/GameCues.h"
#include "game/core/EventManager.h"
#include "game/entrance/PlayerMovementCoordinator.h"
#include "game/orchard/DropZone.h"
#include "game/orchard/ExplorationManager.h"
#include "game/orchard/FruitCollectionController.h"
#include "game/orchard/NewTree.h"
#include "game/orchard/TreeZone.h"
#include "game/store/Coin.h"
#include "game/store/CoinCollection.h"
#include "game/store/CustomerSlot.h"
#include "support/GameFixture.h"
#include "support/PointerDriver.h"

using namespace engine;
namespace cues = game::cues;

namespace {

class RoundSoundsLevelTest : public testing_support::GameFixture {
 protected:
  std::shared_ptr<AudioRecord> record = std::make_shared<AudioRecord>();
  game::FruitCollectionController* stack = nullptr;

  void SetUp() override {
    GameFixture::SetUp();
    Boot(1000);  // the round's purchase is paid in coins
  }
  void Boot(int32_t coins) {
    game::SaveData save;
    save.tutorialStage = game::kTutorialStageOfANewLevel;
    save.coin = coins;
    LaunchWith(save);
    world->system<AudioSystem>().Install(std::make_unique<RecordingAudio>(record));
    stack = world->FindObjectOfType<game::FruitCollectionController>(true);
    ASSERT_NE(stack, nullptr);
  }
  void StandAt(Vector3 at) {
    Rigidbody* body = stack->GetComponent<Rigidbody>();
    body->SetPosition({at.x, body->position().y, at.z});
    Step(3);
  }
  Button& SpeedBuyButton() {
    for (Button* b : world->FindObjectsOfType<Button>(true))
      if (b->sceneObject().name == "Buy" && b->transform().parent()->sceneObject().name == content::names::kSpeedRow)
        return *b;
    throw std::runtime_error("no speed row");
  }
  bool Heard(const char* cue) const {
    const std::vector<std::string> heard = record->cues();
    return std::find(heard.begin(), heard.end(), cue) != heard.end();
  }
  // Each cue once, in the order it was first heard.
  std::vector<std::string> FirstHeard() const {
    std::vector<std::string> order;
    for (const std::string& cue : record->cues())
      if (std::find(order.begin(), order.end(), cue) == order.end()) order.push_back(cue);
    return order;
  }
};

TEST_F(RoundSoundsLevelTest, AScriptedRoundSoundsTheShakeStackDropServeCollectAndBuyInOrder) {
  world->FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
  StepSeconds(1.0);

  // Shake: stand in front of a ripe tree and swipe until the crop is down.
  game::TreeZone* tree = world->FindObjectOfType<game::TreeZone>();
  ASSERT_TRUE(tree && tree->isRipe());
  StandAt(tree->transform().position() + Vector3{0.0f, 0.0f, 1.7f});
  ASSERT_TRUE(tree->isShaking());
  testing_support::PointerDriver finger(*world, dt);
  finger.Press({540.0f, 900.0f});
  for (int i = 0; i < 600 && tree->isShaking(); ++i)
    finger.DragTo(finger.position() + Vector2{i % 2 == 0 ? 40.0f : -40.0f, 0.0f});
  finger.Release();
  StepSeconds(0.5);
  ASSERT_GT(stack->GetCollectedFruitsAmount(), 0);
  const auto count = [this](const char* cue) {
    const std::vector<std::string> heard = record->cues();
    return std::count(heard.begin(), heard.end(), cue);
  };
  EXPECT_GT(count(cues::kTreeShake), 1) << "a rustle for each shake";
  EXPECT_EQ(count(cues::kFruitFall), 5) << "a drop for each fruit";
  EXPECT_EQ(count(cues::kFruitStack), stack->GetCollectedFruitsAmount()) << "a pop for each fruit on the stack";

  // Drop: rest in the drop zone until the baskets have the lemons and the tank its juice.
  StandAt(world->FindObjectOfType<game::DropZone>()->transform().position());
  for (int i = 0; i < 20 * 64 && !Heard(cues::kJuiceMade); ++i) Step();
  EXPECT_TRUE(Heard(cues::kFruitBasket));

  // Serve: back in the store the player serves the waiting customer, who pays.
  StandAt({0.0f, 0.0f, 0.0f});
  auto* door = world->FindObjectOfType<game::PlayerMovementCoordinator>();
  door->CanGetInside();
  door->GetInside();
  for (int i = 0; i < 60 * 64 && !Heard(cues::kCupServed); ++i) Step();
  Step();
  ASSERT_TRUE(Heard(cues::kCupServed));

  // Collect: a tip on the counter, picked up by a tap.
  StepSeconds(2.0);
  game::CoinCollection* pile = world->FindObjectsOfType<game::CustomerSlot>().at(0)->GetCoinCollection();
  ASSERT_NE(pile, nullptr);
  game::Coin* tip = pile->GetCoin();
  ASSERT_NE(tip, nullptr);
  tip->AssignValue(3);
  pile->AddCoin(tip);
  const size_t beforeTip = record->plays.size();
  ASSERT_TRUE(finger.TapAt(tip->transform().position()));
  const std::vector<std::string> cuesNow = record->cues();
  EXPECT_NE(std::find(cuesNow.begin() + static_cast<std::ptrdiff_t>(beforeTip), cuesNow.end(), cues::kCoin),
            cuesNow.end())
      << "the tip clinks";

  // Buy: the player upgrade panel, and its speed row paid in coins.
  ASSERT_EQ(world->Find(content::names::kPlayerUpgradeButton)->GetComponent<Button>()->Click(), ClickOutcome::Clicked);
  Step(20);
  EXPECT_EQ(SpeedBuyButton().Click(), ClickOutcome::Clicked);
  Step();

  const std::vector<std::string> round = {cues::kTreeShake,   cues::kFruitFall, cues::kFruitStack,
                                          cues::kFruitBasket, cues::kJuiceMade, cues::kCupServed,
                                          cues::kCoin,        cues::kTap,       cues::kPurchase};
  EXPECT_EQ(FirstHeard(), round) << ::testing::PrintToString(record->cues());
  EXPECT_EQ(record->cues().back(), cues::kPurchase);
}

// Coins go into a zone a frame at a time while the player rests on its unlock point:
// the ticks come evenly, far fewer than the payments, and the zone chimes as it opens.
TEST_F(RoundSoundsLevelTest, PayingForAZoneTicksEvenlyAndItsOpeningChimes) {
  world->FindObjectOfType<game::PlayerMovementCoordinator>()->GetOutside();
  StepSeconds(1.0);
  game::NewTree* zone = nullptr;
  for (game::NewTree* z : world->FindObjectOfType<game::ExplorationManager>()->lockedZones)
    if (z && !z->isUnlocked() && z->isActiveAndEnabled() && !zone) zone = z;
  ASSERT_NE(zone, nullptr);
  int payments = 0;
  auto counted = world->system<game::EventManager>().PaidForZone.SubscribeScoped([&](int32_t, int32_t) { ++payments; });
  StandAt(zone->transform().position());
  std::vector<double> ticks;
  for (int i = 0; i < 30 * 64 && !Heard(cues::kZoneOpened); ++i) {
    const size_t before = record->plays.size();
    Step();
    for (size_t p = before; p < record->plays.size(); ++p)
      if (record->plays[p].cue == cues::kZonePayment) ticks.push_back(world->time().realtimeAsDouble());
  }
  ASSERT_TRUE(zone->isUnlocked());
  EXPECT_TRUE(Heard(cues::kZoneOpened));
  ASSERT_GT(ticks.size(), 2u);
  EXPECT_LT(static_cast<int>(ticks.size()), payments);
  for (size_t t = 1; t < ticks.size(); ++t) EXPECT_GE(ticks[t] - ticks[t - 1], 0.085) << "tick " << t;
}

// With no coins the step is offered free after an ad; with no ad to watch the offer is refused.
// A step at its last level cannot be tapped at all: refused too.
TEST_F(RoundSoundsLevelTest, APurchaseThatCannotGoThroughSoundsRefused) {
  Boot(0);
  ASSERT_EQ(world->Find(content::names::kPlayerUpgradeButton)->GetComponent<Button>()->Click(), ClickOutcome::Clicked);
  Step(20);
  SpeedBuyButton().Click();
  EXPECT_EQ(record->cues(), (std::vector<std::string>{cues::kTap, cues::kTap, cues::kRefused}));
  record->plays.clear();
  StepSeconds(1.0);
  SpeedBuyButton().interactable = false;
  EXPECT_EQ(SpeedBuyButton().Click(), ClickOutcome::NotInteractable);
  EXPECT_EQ(record->cues(), std::vector<std::string>{cues::kRefused});
}

TEST_F(RoundSoundsLevelTest, ABurstOfCoinsClinksOnlyUpToTheLimitAndTheNextCoinClinksAgain) {
  auto& events = world->system<game::EventManager>();
  for (int i = 0; i < 12; ++i) events.OnCoinCollected(5);  // a handful of payments in one frame
  EXPECT_EQ(record->cues(), std::vector<std::string>(AudioSystem::kPlaysPerMoment, cues::kCoin));
  StepSeconds(AudioSystem::kMomentSeconds + 0.05);
  events.OnCoinCollected(5);
  EXPECT_EQ(record->plays.size(), static_cast<size_t>(AudioSystem::kPlaysPerMoment) + 1);
  events.OnCoinCollected(0);  // a refresh of the displays, no coin
  EXPECT_EQ(record->plays.size(), static_cast<size_t>(AudioSystem::kPlaysPerMoment) + 1);
}

}  // namespace
