/*
 * Follows tips from a leaving customer to the credited payment. A customer's departure or the Drop
 * helper puts coins on the first slot's pile, and collecting the pile, by call or by tap, raises
 * one CoinCollected event that the fixture records in credited. The pile holds four coins, and
 * once it is full it gives out none, which also stops further tips.
 */
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/TapDispatcher.h"
#include "engine/view/Camera.h"
#include "game/core/EventManager.h"
#include "support/CustomerStore.h"
#include "support/PointerDriver.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::CustomerStore;
using testing_support::TestWorld;

namespace {

class TipsTest : public TestWorld {
 protected:
  std::unique_ptr<CustomerStore> store;
  std::vector<int32_t> credited;
  // Declared after the vector its callback fills, so it is destroyed before that vector.
  game::EventSubscription subscription;

  void SetUp() override {
    store = std::make_unique<CustomerStore>(world, 1, 1);
    subscription =
        world.system<game::EventManager>().CoinCollected.Subscribe([this](int32_t a) { credited.push_back(a); });
    Step();
  }
  game::CoinCollection& pile() { return *store->slots[0]->GetCoinCollection(); }
  void Drop(int32_t value) {
    game::Coin* coin = pile().GetCoin();
    // A full pile returns null here. The assertion leaves only this helper, so the calling test
    // still runs on to its own checks.
    ASSERT_NE(coin, nullptr);
    coin->AssignValue(value);
    pile().AddCoin(coin);
  }
  // Steps until the slot has a seated customer, for at most 400 frames, then overrides the tip
  // chance. Passing 0 or 100 makes the outcome certain.
  game::CustomerMovement& SeatedCustomer(int32_t tipChance) {
    store->next->InitilizeCustomerSlots();
    for (int i = 0; i < 400 && !store->SeatedAt(0); ++i) Step();
    game::CustomerMovement* c = store->SeatedAt(0);
    c->percentageOfGivingTips = tipChance;
    return *c;
  }
};

TEST_F(TipsTest, PickingUpCreditsThePilesWholeValueInOnePaymentAndShowsIt) {
  Drop(3);
  Drop(3);
  Drop(2);
  pile().CollectCoins();
  EXPECT_EQ(credited, (std::vector<int32_t>{8}));
  ASSERT_NE(pile().tipPoppersPrice, nullptr);
  EXPECT_EQ(pile().tipPoppersPrice->text, "+$8");
  EXPECT_TRUE(pile().coins().empty());
  // Collected coins stay children of the pile and are only deactivated; the component check skips
  // children that are not coins.
  for (Transform* child : pile().transform().children())
    if (child->sceneObject().GetComponent<game::Coin>()) EXPECT_FALSE(child->sceneObject().activeSelf());
  pile().CollectCoins();
  EXPECT_EQ(credited.size(), 1u) << "an empty pile pays nothing";
}

TEST_F(TipsTest, CoinsStackHalfAUnitApartAndAFullPileTakesNoMore) {
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(pile().IsThereCoinLeft());
    Drop(1);
  }
  const Vector3 fourth = pile().coins()[3]->transform().position();
  // The fourth coin has three below it: 3 * 0.5 = 1.5.
  EXPECT_NEAR(fourth.y - pile().transform().position().y, 1.5f, 1e-5f);
  EXPECT_FALSE(pile().IsThereCoinLeft());
  EXPECT_EQ(pile().GetCoin(), nullptr);
}

struct TipCase {
  const char* name;
  int32_t chance;
  int32_t paid;
  std::vector<int32_t> expectedCoins;
};
std::ostream& operator<<(std::ostream& os, const TipCase& c) { return os << c.name; }

class TipChanceTest : public TipsTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(TipChanceTest, ALeavingCustomerTipsTheCeilingOfThePilesShare) {
  const TipCase& c = GetParam();
  game::CustomerMovement& customer = SeatedCustomer(c.chance);
  customer.GoBackAndDie(c.paid);
  std::vector<int32_t> values;
  for (const game::Coin* coin : pile().coins()) values.push_back(coin->GetCoinValue());
  EXPECT_EQ(values, c.expectedCoins);
}

// A share of one tenth fits both paying cases: 21 gives 2.1, rounded up to 3, and 30 gives exactly
// 3. The last case catches a floating-point product slightly above 3 being rounded up to 4.
INSTANTIATE_TEST_SUITE_P(Chances, TipChanceTest,
                         ::testing::Values(TipCase{"NeverAtZero", 0, 21, {}},
                                           TipCase{"ThreeCupsAtSevenTipThree", 100, 21, {3}},
                                           TipCase{"WholeShareIsNotRoundedUp", 100, 30, {3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TipsTest, AFullPileMeansNoTipButTheCustomerStillLeaves) {
  for (int i = 0; i < 4; ++i) Drop(1);
  game::CustomerMovement& customer = SeatedCustomer(100);
  customer.GoBackAndDie(50);
  store->slots[0]->EmptySlot();
  EXPECT_EQ(pile().coins().size(), 4u);
  StepSeconds(6.0);
  // This passes whether the slot is empty or a new customer has sat down; it only rules out the
  // old one.
  EXPECT_NE(store->SeatedAt(0), &customer);
}

// Coins are tapped through the main camera, and only while their colliders are on.
TEST_F(TipsTest, ATapOnAnyCoinPicksThePileUpUnlessTheCollidersAreOff) {
  world.screen().width = 400;
  world.screen().height = 400;
  auto& cam = Make("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>().orthographicSize = 5.0f;
  world.system<TapDispatcher>();
  Drop(2);
  Drop(5);
  Step();
  testing_support::PointerDriver finger(world, dt);
  const Vector3 bottom = pile().coins()[0]->transform().position();

  store->manager->ChangeTipColliderState(false);
  // The tap itself succeeds even with the colliders off, so the empty list is what shows that no
  // coin was hit.
  ASSERT_TRUE(finger.TapAt(bottom));
  EXPECT_TRUE(credited.empty()) << "the player is outside";

  store->manager->ChangeTipColliderState(true);
  ASSERT_TRUE(finger.TapAt(bottom));
  // The tap lands on the bottom coin, worth 2, and still pays 2 + 5 = 7 in one event.
  EXPECT_EQ(credited, (std::vector<int32_t>{7}));
}

TEST_F(TipsTest, ThePickupLabelHidesAfterItsTime) {
  // Set before collecting, since the label is shown by CollectCoins and its time runs from there.
  pile().tipParticleDuration = 0.5f;
  Drop(1);
  pile().CollectCoins();
  EXPECT_TRUE(pile().tipPoppersPrice->sceneObject().activeSelf());
  StepSeconds(0.5);
  EXPECT_FALSE(pile().tipPoppersPrice->sceneObject().activeSelf());
}

}  // namespace
